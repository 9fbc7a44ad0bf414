#include "scene/active/welfareTables.h"

#include <algorithm>
#include <charconv>

#include "data/serverData.h"

namespace tavorin::active {

std::optional<Amount> digitsOnly(const Json& value) {
    if (value.isNumber()) {
        const double number = value.asNumber();
        if (number < 0 || number != static_cast<double>(static_cast<Amount>(number))) return std::nullopt;
        return static_cast<Amount>(number);
    }
    if (!value.isText()) return std::nullopt;
    const std::string text = value.asText();
    if (text.empty() || text.size() > 15 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Amount number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

WelfareRow WelfareRow::parse(const Json& record) {
    const auto id = digitsOnly(record["welfareID"]);
    const auto version = digitsOnly(record["welfareVer"]);
    return {.isValid = id && version && *id <= 2'000'000'000,
            .welfareID = id ? static_cast<int>(std::min<Amount>(*id, 2'000'000'000)) : 0,
            .welfareVer = version.value_or(0),
            .welfareUrl = record.text("welfareUrl"),
            .welfareNotes = record.text("welfareNotes"),
            .value = record.text("value"),
            .isShowCopy = record.integer("isShowCopy") == 1};
}

Awards firstRechargeAwards() {
    const RechargeRewardRow* first = serverData().table<RechargeRewardRow>().at(1);
    return first ? parseAwards(first->value.elements()) : Awards{};
}

Awards vipWelfareAwards(int vipLV) {
    const RechargeRewardRow* vip = serverData().table<RechargeRewardRow>().at(3);
    if (!vip) return {};
    for (const Json& pair : vip->value.elements()) {
        if (pair.integer(1) == vipLV) return parseAwards(pair.list(2));
    }
    return {};
}

const WelfareRow* welfareRow(int welfareID) {
    const WelfareRow* row = serverData().table<WelfareRow>().find(welfareID);
    return row && row->isValid && row->welfareID == welfareID ? row : nullptr;
}

}  // namespace tavorin::active
