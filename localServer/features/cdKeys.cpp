#include "base/awards.h"
#include "base/household.h"

namespace tavorin::server {
namespace {

enum CodeStat { redeemed = 0, unknownCode = -1, unknownGift = -2, used = -3 };

/// No awards for a code whose gift was withdrawn.
std::optional<Awards> giftOf(std::string_view code) {
    if (code == "WELCOME")
        return Awards{AwardTuple::of(PlayerValue::gold, 200), AwardTuple::of(PlayerValue::money, 100'000)};
    if (code == "LANTERN") return Awards{AwardTuple::of(24, WifeAward::favor, 1)};
    if (code == "LASTYEAR") return Awards{};
    return {};
}

Json outcome(CodeStat status, const Json& awards = Json::array()) {
    return Json::object({{"codeStat", Json::array({static_cast<int>(status)})}, {"info", awards}});
}

Json redeem(Call& call) {
    const std::string code = call.request.text("code");
    const std::optional<Awards> gift = giftOf(code);
    if (!gift) return outcome(unknownCode);
    if (gift->empty()) return outcome(unknownGift);
    if (call.role["usedCodes"].flag(code)) return outcome(used);
    call.role.edit("usedCodes").set(code, 1);
    // As in the client, a wife joins after the awards, so that hers count only if she was there before.
    const Json awards = give(call, *gift);
    for (const AwardTuple& award : *gift) {
        if (award.kind == AwardKind::wife) addWife(call, award.id);
    }
    return outcome(redeemed, awards);
}

const Feature cdKeys({.commands = {{"091000", redeem}}});

}  // namespace
}  // namespace tavorin::server
