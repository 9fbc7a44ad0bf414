#pragma once

#include <string>
#include <string_view>

#include "data/awardTuple.h"

namespace tavorin {

/// A fund, which is bought once and then pays an award on each day of its term.
struct SpecialFundRow {
    static constexpr std::string_view table = "specialFundsConfig";
    static SpecialFundRow parse(const Json& record);

    int founID = 0;
    std::string foundationName;
    int foundDay = 0;         ///< The term.
    int type = 0;             ///< Picks its icon.
    Awards rewadFormat;       ///< The daily award, a prop first.
    Amount nowValue = 0;      ///< The price in gold.
    double percentValue = 0;  ///< The tenths of the full price that this is.
    int VIPLimit = 0;
};

}  // namespace tavorin
