#pragma once

#include <string>
#include <string_view>

#include "data/awardTuple.h"

namespace tavorin::gFunc {

/// "銀兩+100、元寶+5"
std::string getAwardToStr(const Awards& awards, std::string_view separator = "+");
/// The same, with the name of the servant or wife in front of an award to one.
std::string getAwardToFullStr(const Awards& awards, std::string_view separator = "+");

/// One tuple for each thing named, with the amounts summed, in the order of first mention.
Awards conbineFormat(const Awards& awards);

}  // namespace tavorin::gFunc
