#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/awardTuple.h"

namespace tavorin::active {

/// The awards of one day of the sign-in cycle.
struct SignRewardRow {
    static constexpr std::string_view table = "signReward";
    static SignRewardRow parse(const Json& record) { return {parseAwards(record.list("rewardFormat"))}; }

    Awards rewardFormat;
};

/// One element of `rechargeReward`, read by position: the first-recharge awards, then pairs of a VIP level and its
/// welfare.
struct RechargeRewardRow {
    static constexpr std::string_view table = "rechargeReward";
    static RechargeRewardRow parse(const Json& record) { return {record}; }

    Json value;
};

/// A downloaded welfare page. Its id and version name folders on the device, so a row that gives anything but digits
/// for them is left out.
struct WelfareRow {
    static constexpr std::string_view table = "welfareConfig";
    static WelfareRow parse(const Json& record);

    bool isValid = false;
    int welfareID = 0;
    Amount welfareVer = 0;
    std::string welfareUrl;
    std::string welfareNotes;
    std::string value;
    bool isShowCopy = false;
};

/// The first-recharge awards.
Awards firstRechargeAwards();
/// The welfare paired with a VIP level.
Awards vipWelfareAwards(int vipLV);
/// The row of a welfare id, if it is sound.
const WelfareRow* welfareRow(int welfareID);
/// A whole number written in digits alone, from a number or a text.
std::optional<Amount> digitsOnly(const Json& value);

}  // namespace tavorin::active
