/*
 * Keeps a reply's value in the form it came in, number or text, and converts it only when the
 * other form is asked for.
 */
#include "gamelib/activities/numberOrText.h"

#include <fmt/format.h>

namespace tavorin {

NumberOrText NumberOrText::from(const Json& value) {
    if (value.isText()) return NumberOrText(value.asText());
    if (value.isArray() || value.isObject()) return NumberOrText(std::string());
    // What `toNumber` cannot convert counts as 0.
    return NumberOrText(value.toNumber().value_or(0));
}

std::optional<double> NumberOrText::number() const {
    if (const double* number = std::get_if<double>(&value_)) return *number;
    return Json(std::get<std::string>(value_)).toNumber();
}

std::string NumberOrText::text() const {
    if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
    // 12.0 is written as "12" and 0.5 as "0.5".
    return fmt::format("{:.14g}", std::get<double>(value_));
}

}  // namespace tavorin
