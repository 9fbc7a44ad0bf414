#pragma once

#include <cstdint>
#include <string>

/// Numbers as the screens write them.
namespace tavorin::numlib {

/// A number typed by the player must stay below this.
constexpr std::int64_t MaxInt = 2'147'483'648;

/// Up to 14 significant digits, without trailing zeros: 1.5, 20000.
std::string text(double number);

// Large counts with a unit, cut (not rounded) to `decimals`. A count below the unit is written as it is.
std::string Y(double count, int decimals = 3);   ///< 1.234億
std::string W(double count, int decimals = 3);   ///< 1.234萬
std::string YW(double count, int decimals = 3);  ///< Whichever of the two fits.

/// 一 to 十; empty for any other number.
std::string numToCh(int number);
/// 一 to 九十九; any other number in digits.
std::string numToch100(int number = 1);

/// Rounded to two decimals and padded to five characters, when the plain text would be longer than that.
std::string pointTwo(double number);
/// Cut to two decimals.
double numPointTwo(double number);

}  // namespace tavorin::numlib
