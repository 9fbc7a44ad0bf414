#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"

/// The game's palette. A display object takes a colour with its own `setColor`, `setGray` and `setGradient`.
namespace tavorin::gColor {

inline constexpr Color white = Color::of(0xffffff);
inline constexpr Color lightWhite = Color::of(0xfff1df);
inline constexpr Color blueGray = Color::of(0xe6f6ff);
inline constexpr Color purpleWhite = Color::of(0xf8efff);
inline constexpr Color purpleGray = Color::of(0xe9d8ea);
inline constexpr Color grayYellow = Color::of(0xe2dacb);
inline constexpr Color yellow = Color::of(0xfffcb2);
inline constexpr Color deepYellow = Color::of(0xffe958);
inline constexpr Color orange = Color::of(0xffa000);
inline constexpr Color green = Color::of(0x6cff00);
inline constexpr Color deepGreen = Color::of(0x88c233);
inline constexpr Color blue = Color::of(0x8cebff);
inline constexpr Color blue1 = Color::of(0x7ebae8);
inline constexpr Color red = Color::of(0xdf320a);
inline constexpr Color purple = Color::of(0xe400ff);
inline constexpr Color gray = Color::of(0x9c9c9b);
inline constexpr Color black = Color::of(0x000000);
inline constexpr Color coffee{0.48, 52 / 255.0, 1 / 255.0};
inline constexpr Color deepCoffee{74 / 225.0, 44 / 255.0, 0};
inline constexpr Color pinkGray = Color::of(0xe8dddb);
inline constexpr Color blue2 = Color::of(0x73ddf7);
inline constexpr Color blue3 = Color::of(0x4a5e7d);
inline constexpr Color blue4 = Color::of(0x212445);
inline constexpr Color blue5 = Color::of(0xe6f6ff);
inline constexpr Color yellow1 = Color::of(0xf6f3ab);
inline constexpr Color yellow2 = Color::of(0xfdf5d4);
inline constexpr Color yellow3 = Color::of(0xe3d14f);
inline constexpr Color color1 = Color::of(0xbcced5);
inline constexpr Color color2 = Color::of(0x2a2336);
inline constexpr Color color3 = Color::of(0xffeece);
inline constexpr Color color4 = Color::of(0xa14d35);

/// For a name that comes from a table. An unknown one is logged.
std::optional<Color> getColor(std::string_view name);

/// From components of 0 to 255, each cut to two decimals.
constexpr Color rgb(int red, int green, int blue) {
    const auto fraction = [](int component) { return (component * 100 / 255) / 100.0; };
    return {fraction(red), fraction(green), fraction(blue)};
}

/// The same from six hexadecimal digits: `gColor::hex("fff1df")`. A missing or malformed digit counts as 0.
constexpr Color hex(std::string_view digits) {
    const auto digit = [&](std::size_t index) {
        const std::size_t found =
            index < digits.size() ? std::string_view("0123456789abcdef").find(digits[index] | 0x20) : 0;
        return found < 16 ? static_cast<int>(found) : 0;
    };
    return rgb(digit(0) * 16 + digit(1), digit(2) * 16 + digit(3), digit(4) * 16 + digit(5));
}

}  // namespace tavorin::gColor
