/*
 * Keeps the table of functions that expressions call by name, and turns paint values into the text
 * of an attribute. Colours are read through toColor, worked on as doubles and written through
 * toHex as #rrggbbaa, which toColor can read again, so calls can be nested. The functions index
 * their required arguments unchecked, so a caller of findFunction must first compare the count
 * with fewestArguments. rand and pick advance the canvas's random engine, so the order of the
 * calls decides what each one draws.
 */
#include "baker/functions.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "baker/support.h"

namespace tavorin::art {
namespace {

using Arguments = const Json::Array&;
/// Red, green, blue and alpha, from 0 to 255.
using Color = std::array<double, 4>;

// Tints lean towards cream and shades towards plum, which keeps them from looking chalky or muddy.
constexpr Color highlight{255, 250, 232, 255};
constexpr Color shadow{22, 8, 18, 255};
constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr double narrowLetterWidth = 0.58;

double number(Arguments arguments, std::size_t index, double fallback = 0) {
    return index < arguments.size() ? toNumber(arguments[index]) : fallback;
}

// "none" gives zeros, a fully transparent black. A text of up to five characters has one digit for
// each channel, so "#fa0" has (4 - 1) / 1 = 3 channels. A url() passes toPaint but is refused
// here.
Color toColor(const Value& value, const Canvas& canvas) {
    const std::string text = toPaint(value, canvas.palette);
    if (text == "none") return {};
    const std::size_t digits = text.size() <= 5 ? 1 : 2;
    const std::size_t channels = (text.size() - 1) / digits;
    if (text.front() != '#' || channels < 3 || channels > 4 ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        throw ArtError("\"{}\" is not a plain colour", text);
    }
    Color color{0, 0, 0, 255};
    for (std::size_t index = 0; index < channels; ++index) {
        // Times 17 repeats a single digit: f is 15 * 17 = 255, and 8 is 136, or 88 in hexadecimal.
        color[index] = std::stoi(text.substr(1 + index * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
    }
    return color;
}

// Clamping lets callers overshoot the range and keeps every channel at two digits.
std::string toHex(const Color& color) {
    std::string text = "#";
    for (const double channel : color) text += fmt::format("{:02x}", std::lround(std::clamp(channel, 0.0, 255.0)));
    return text;
}

Color mix(Color from, const Color& to, double share) {
    for (std::size_t index = 0; index < 3; ++index) from[index] = std::lerp(from[index], to[index], share);
    return from;
}

// Scales the alpha that is already there, so repeated calls compound: 128 at 0.5 becomes 64.
Value withAlpha(Arguments arguments, Canvas& canvas) {
    Color color = toColor(arguments[0], canvas);
    color[3] *= number(arguments, 1);
    return toHex(color);
}

// The offsets warm the grey a little. White becomes #fffffdff, as 261 and 257 are clamped in
// toHex.
Value greyed(Arguments arguments, Canvas& canvas) {
    const Color color = toColor(arguments[0], canvas);
    const double level = 0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2];
    return toHex({level + 6, level + 2, level - 2, color[3]});
}

Value brightness(Arguments arguments, Canvas& canvas) {
    const Color color = toColor(arguments[0], canvas);
    return (0.3 * color[0] + 0.59 * color[1] + 0.11 * color[2]) / 255;
}

/// Colours are spread evenly; a number before a colour gives its place instead.
std::string gradientStops(Arguments arguments, const Canvas& canvas) {
    const auto count = std::ranges::count_if(arguments, [](const Value& value) { return !value.isNumber(); });
    std::string stops;
    std::optional<double> offset;
    double index = 0;
    for (const Value& argument : arguments) {
        if (argument.isNumber()) {
            // Kept for the next colour only; the reset below returns later colours to even
            // spacing.
            offset = argument.asNumber();
            continue;
        }
        stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)",
                             offset.value_or(index / static_cast<double>(count - 1)), toHex(toColor(argument, canvas)));
        offset.reset();
        // Counts placed colours too, so that the others keep their even places: a, 0.8, b, c gives
        // 0, 0.8 and 1.
        ++index;
    }
    return stops;
}

Value verticalGradient(Arguments arguments, Canvas& canvas) {
    return canvas.define("linearGradient", R"(x2="0" y2="1")", gradientStops(arguments, canvas));
}

// Runs from a lightened colour through the plain one to a darkened one. The share of highlight
// grows with the square of the brightness: at strength 1, a brightness of 0.5 mixes in 0.125 and a
// brightness of 1 mixes in 0.5.
Value sheen(Arguments arguments, Canvas& canvas) {
    const Color color = toColor(arguments[0], canvas);
    const double strength = number(arguments, 1, 1);
    // Brightening by a factor keeps dark lacquer saturated; pale metals also need white.
    Color top = mix(color, highlight, 0.5 * strength * std::pow(toNumber(brightness(arguments, canvas)), 2));
    for (std::size_t index = 0; index < 3; ++index) top[index] *= 1 + 0.2 * strength;
    return verticalGradient({toHex(top), toHex(color), toHex(mix(color, shadow, 0.25 * strength))}, canvas);
}

/// From 0 up to 1. The standard distributions differ between libraries; the engine itself does not.
double draw(Canvas& canvas) {
    // Dividing by one more than the engine's maximum keeps the result below 1, which pick needs
    // for its index.
    return static_cast<double>(canvas.random()) / (static_cast<double>(std::mt19937::max()) + 1);
}

Value pick(Arguments arguments, Canvas& canvas) {
    const Json::Array choices = arguments.size() == 1 ? toList(arguments[0]) : arguments;
    // With four choices, a draw of 0.8 gives 3.2 and takes index 3. An empty list makes at()
    // throw.
    return choices.at(static_cast<std::size_t>(draw(canvas) * static_cast<double>(choices.size())));
}

Json::Array letters(const Value& value) {
    const std::string text = toText(value);
    Json::Array found;
    // Steps by code point, which needs valid UTF-8; a combining mark becomes an entry of its own.
    for (const char* letter = text.c_str(); *letter != '\0'; letter = g_utf8_next_char(letter)) {
        found.emplace_back(std::string(letter, static_cast<const char*>(g_utf8_next_char(letter))));
    }
    return found;
}

Value textWidth(Arguments arguments, Canvas&) {
    double width = 0;
    // The size is in bytes of UTF-8: letters below U+0800 take one or two and count as narrow, so
    // "A中" is 0.58 + 1 = 1.58.
    for (const Value& letter : letters(arguments[0])) width += letter.asText().size() < 3 ? narrowLetterWidth : 1;
    return width;
}

Value split(Arguments arguments, Canvas&) {
    // The 0 sets no limit on the number of pieces. Neighbouring separators leave an empty piece
    // between them, and an empty text gives an empty list.
    gchar** pieces = g_strsplit(toText(arguments[0]).c_str(), toText(arguments[1]).c_str(), 0);
    Json::Array list(pieces, pieces + g_strv_length(pieces));
    g_strfreev(pieces);
    return list;
}

Value isAmong(Arguments arguments, Canvas&) {
    // Whole words are compared, and the result is how often the word occurs: 0 if it is missing, 2
    // if it is listed twice.
    const auto choices = words(toText(arguments[1]));
    return static_cast<int>(std::ranges::count(choices, toText(arguments[0])));
}

}  // namespace

std::string toPaint(const Value& value, const Palette& palette) {
    std::string text = toText(value);
    if (text.starts_with('#') || text.starts_with("url(") || text == "none") return text;
    if (const auto color = palette.find(text); color != palette.end()) return color->second;
    throw ArtError("\"{}\" is not a colour of the palette", text);
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const Function& findFunction(std::string_view name) {
    using A = Arguments;
    // clang-format off
    static const std::map<std::string_view, Function> functions = {
        {"abs", {1, [](A a, Canvas&) -> Value { return std::abs(number(a, 0)); }}},
        {"floor", {1, [](A a, Canvas&) -> Value { return std::floor(number(a, 0)); }}},
        {"round", {1, [](A a, Canvas&) -> Value { return std::round(number(a, 0)); }}},
        {"min", {2, [](A a, Canvas&) -> Value { return std::min(number(a, 0), number(a, 1)); }}},
        {"max", {2, [](A a, Canvas&) -> Value { return std::max(number(a, 0), number(a, 1)); }}},
        {"pow", {2, [](A a, Canvas&) -> Value { return std::pow(number(a, 0), number(a, 1)); }}},
        {"sin", {1, [](A a, Canvas&) -> Value { return std::sin(number(a, 0) * radiansPerDegree); }}},
        {"cos", {1, [](A a, Canvas&) -> Value { return std::cos(number(a, 0) * radiansPerDegree); }}},
        {"rand", {2, [](A a, Canvas& c) -> Value { return std::lerp(number(a, 0), number(a, 1), draw(c)); }}},
        {"pick", {1, pick}},
        {"given", {2, [](A a, Canvas&) -> Value { return a[0] == Value("") ? a[1] : a[0]; }}},
        {"count", {1, [](A a, Canvas&) -> Value { return toList(a[0]).size(); }}},
        {"letters", {1, [](A a, Canvas&) -> Value { return letters(a[0]); }}},
        {"width", {1, textWidth}},
        {"split", {2, split}},
        {"among", {2, isAmong}},
        {"light", {1, [](A a, Canvas& c) -> Value { return toHex(mix(toColor(a[0], c), highlight, number(a, 1, 0.25))); }}},
        {"dark", {1, [](A a, Canvas& c) -> Value { return toHex(mix(toColor(a[0], c), shadow, number(a, 1, 0.25))); }}},
        {"mix", {2, [](A a, Canvas& c) -> Value { return toHex(mix(toColor(a[0], c), toColor(a[1], c), number(a, 2, 0.5))); }}},
        {"alpha", {2, withAlpha}},
        {"greyed", {1, greyed}},
        {"brightness", {1, brightness}},
        {"sheen", {1, sheen}},
        {"down", {2, verticalGradient}},
        {"across", {2, [](A a, Canvas& c) -> Value { return c.define("linearGradient", "", gradientStops(a, c)); }}},
        {"radial", {2, [](A a, Canvas& c) -> Value { return c.define("radialGradient", "", gradientStops(a, c)); }}},
    };
    // clang-format on
    const auto found = functions.find(name);
    if (found == functions.end()) throw ArtError("there is no function {}()", name);
    return found->second;
}

}  // namespace tavorin::art
