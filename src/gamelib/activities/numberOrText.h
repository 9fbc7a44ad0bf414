#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/core/json.h"

namespace tavorin {

/// A rank or a progress as a reply gives it: a number, or a text such as "未上榜" for a player who is not ranked.
class NumberOrText {
public:
    NumberOrText() = default;
    explicit NumberOrText(double number) : value_(number) {}
    explicit NumberOrText(std::string text) : value_(std::move(text)) {}
    /// Whatever the value is: what is neither a number nor a text, such as a list, is an empty text, which is no
    /// number either, as a rank that cannot be read counts as none.
    static NumberOrText from(const Json& value);

    /// The number, also of a text that holds one and nothing else.
    std::optional<double> number() const;
    /// As shown: a whole number without decimals.
    std::string text() const;

    bool operator==(const NumberOrText&) const = default;

private:
    std::variant<double, std::string> value_ = 0.0;
};

}  // namespace tavorin
