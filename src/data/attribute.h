#pragma once

#include <array>
#include <stdexcept>

#include "engine/core/json.h"

namespace tavorin {

/// The four attributes. Their numbers are also the specialty ids of servants, books and pills.
enum class Attribute { force = 1, brains = 2, political = 3, charm = 4 };

inline constexpr std::array allAttributes = {Attribute::force, Attribute::brains, Attribute::political,
                                             Attribute::charm};

/// One value for each attribute.
template <class T>
struct ByAttribute {
    T force{};
    T brains{};
    T political{};
    T charm{};

    T& operator[](Attribute attribute) { return this->*member(attribute); }
    const T& operator[](Attribute attribute) const { return this->*member(attribute); }
    T getTotalAttr() const { return force + brains + political + charm; }

    bool operator==(const ByAttribute&) const = default;

private:
    static T ByAttribute::*member(Attribute attribute) {
        switch (attribute) {
            case Attribute::force: return &ByAttribute::force;
            case Attribute::brains: return &ByAttribute::brains;
            case Attribute::political: return &ByAttribute::political;
            case Attribute::charm: return &ByAttribute::charm;
        }
        throw std::out_of_range("not an attribute");
    }
};

using Attributes = ByAttribute<Amount>;

/// The four values that stand side by side in a row, from position `first` on.
inline Attributes parseAttributes(const Row& row, int first) {
    return {row.amount(first), row.amount(first + 1), row.amount(first + 2), row.amount(first + 3)};
}

}  // namespace tavorin
