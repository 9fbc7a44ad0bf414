/*
 * Writes numbers as short texts: counts with a unit, Chinese numerals and decimals. Y, W and YW
 * end in withUnit, which divides by the unit, cuts the result with truncate and lets text format
 * it.
 */
#include "util/numlib.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace tavorin::numlib {
namespace {

constexpr double tenThousand = 1e4;
constexpr double hundredMillion = 1e8;

/// In doubles, on purpose: 10,030 shows as 1.002萬, as it does on every other client.
double truncate(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Flooring also moves negative numbers down: -1.231 cut to two decimals becomes -1.24.
    return std::floor(number * scale) / scale;
}

std::string withUnit(double count, int decimals, double unit, const char* unitName) {
    // Negative counts lie below the unit and stay plain. Since text drops trailing zeros, 20000
    // gives 2萬, not 2.000萬.
    return count >= unit ? text(truncate(count / unit, decimals)) + unitName : text(count);
}

}  // namespace

std::string text(double number) {
    return fmt::format("{:.14g}", number);
}

std::string Y(double count, int decimals) {
    return withUnit(count, decimals, hundredMillion, "億");
}

std::string W(double count, int decimals) {
    return withUnit(count, decimals, tenThousand, "萬");
}

std::string YW(double count, int decimals) {
    return count >= hundredMillion ? Y(count, decimals) : W(count, decimals);
}

std::string numToCh(int number) {
    static constexpr std::array numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    // The range test guards the array index.
    return number >= 1 && number <= 10 ? numerals[number - 1] : "";
}

std::string numToch100(int number) {
    if (number < 1 || number > 99) return std::to_string(number);
    if (number <= 10) return numToCh(number);
    // The teens carry no leading 一, and numToCh gives nothing for 0: 15 is 十五, 20 is 二十, 42 is
    // 四十二.
    return (number < 20 ? "" : numToCh(number / 10)) + "十" + numToCh(number % 10);
}

std::string pointTwo(double number) {
    constexpr std::size_t longestPlainText = 5;
    const std::string plain = text(number);
    // The width of 5 is a minimum: 3.14159 becomes " 3.14" with a leading space, and 1234.5 grows
    // to "1234.50". 12.5 stays as it is.
    return plain.size() > longestPlainText ? fmt::format("{:5.2f}", number) : plain;
}

double numPointTwo(double number) {
    return truncate(number, 2);
}

}  // namespace tavorin::numlib
