// The welfare centre: the sign-in, the first recharge, the VIP welfare and the downloaded welfare pages, whose
// archives are served here too.

#include <fmt/format.h>

#include <array>

#include "base/awards.h"
#include "base/household.h"
#include "base/redDots.h"
#include "base/servedPictures.h"
#include "base/snapshot.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int firstRechargeServant = 24;
/// The office level from which a wife comes with the VIP welfare.
constexpr int wifeOfficeLV = 2;
constexpr std::string_view archivePrefix = "/welfare/";

// An id of 0 means that the level brings no servant or no wife.
struct VipUnlock {
    int vipLV;
    int servantID;
    int wifeID;
};

// Only levels 9 and 10 bring both. Level 1 is not listed, so a claim for it is refused.
constexpr auto vipUnlocks = std::to_array<VipUnlock>(
    {{2, 0, 16}, {3, 22, 0}, {4, 0, 17}, {5, 46, 0}, {6, 0, 18}, {7, 47, 0}, {8, 0, 19}, {9, 48, 24}, {10, 49, 26}});

/// The tab order, the welfare pages last.
Json tabOrder(const Json& role) {
    Json order = Json::array();
    for (const int id : {1, 2, 3, 13, 7, 4, 8, 9, 10, 11, 12, 15, 16, 6, 5, 17, 14}) order.push(id);
    for (const Json& page : role["welfare"].list("pages")) order.push(page);
    return order;
}

// For reading only; changes go through call.role.edit("welfare").
const Json& welfare(const Json& role) {
    return role["welfare"];
}

// The first number is 1 once anything has been recharged and -1 before, not 0. The second tells
// whether the award has been taken.
Json firstRechargePair(const Json& role) {
    return Json::array({role.amount("RMB") > 0 ? 1 : -1, welfare(role).flag("firstTaken") ? 1 : 0});
}

Json enter(Call& call) {
    const Json& state = welfare(call.role);
    Json info = Json::array({firstRechargePair(call.role),
                             Json::array({state.integer("signDays"), call.role["daily"].flag("signed") ? 1 : 0}),
                             call.role.amount("monthOvertime"), tabOrder(call.role), 0, state.text("groupNumber"), 0,
                             call.role.amount("yearOvertime")});
    // The fan-page switch is on whenever it is sent at all.
    info.push(state.has("fanPage") ? state["fanPage"] : Json());
    // The entries go by position. The null pushed above when there is no fan-page switch holds the
    // ninth place, so the account name, if sent, is always the tenth.
    if (state.has("accountName")) info.push(state["accountName"]);
    return Json::object({{"info", info}});
}

Json signIn(Call& call) {
    require(!call.role["daily"].flag("signed"), "今日已簽到");
    const Json& rows = call.table("signReward");
    // An empty table would make the remainder below divide by zero.
    require(rows.size() > 0, "簽到獎勵未配置");
    const Amount days = increase(call.role.edit("welfare"), "signDays");
    call.role.edit("daily").set("signed", 1);
    // The days keep counting and the rows repeat. With 7 rows, day 7 gives row 7 and day 8 gives
    // (8 - 1) % 7 + 1, which is row 1 again. The 1 is added because rows count from 1.
    const Json& row = rows[static_cast<int>((days - 1) % rows.size()) + 1];
    const Json given = give(call, parseAwards(row.list("rewardFormat")));
    return Json::object({{"info", Json::array({days, given})}});
}

Json firstRecharge(Call& call) {
    require(call.role.amount("RMB") > 0, "尚未充值");
    require(!welfare(call.role).flag("firstTaken"), "首充獎勵已領取");
    call.role.edit("welfare").set("firstTaken", 1);
    // The servant is added apart from the table, so the awards in the reply do not list her or
    // him.
    addServant(call, firstRechargeServant);
    return Json::object({{"info", give(call, parseAwards(call.table("rechargeReward")[1].elements()))}});
}

Json vipWelfare(Call& call) {
    // The level asked for may lie below the player's own, as each level is claimed by itself: at
    // VIP 8 the welfare of level 5 can still be fetched.
    const int level = call.request.integer("vipLV");
    const auto unlock = std::ranges::find(vipUnlocks, level, &VipUnlock::vipLV);
    require(unlock != vipUnlocks.end(), "沒有該等級的福利");
    require(call.role.integer("vipLV") >= level, "VIP等級不足");
    // Applies only to levels that bring a wife, so level 3, with just a servant, has no such
    // condition.
    require(!unlock->wifeID || call.role.integer("officeLV") >= wifeOfficeLV, "官品達到正九品即可領取");
    // A reference into the role, so the push below is what records the claim.
    Json& claimed = call.role.edit("welfare").edit("vipClaimed");
    const bool isClaimed =
        std::ranges::any_of(claimed.elements(), [level](const Json& each) { return each.asInteger() == level; });
    require(!isClaimed, "該福利已領取");
    claimed.push(level);
    if (unlock->servantID) addServant(call, unlock->servantID);
    if (unlock->wifeID) addWife(call, unlock->wifeID);
    // Each entry pairs a level with its awards, and every pair for the claimed level is given. The
    // reply to the client stays empty.
    for (const Json& pair : call.table("rechargeReward")[3].elements()) {
        if (pair.integer(1) == level) give(call, parseAwards(pair.list(2)));
    }
    return {};
}

/// The pictures of the pages are baked with the client's; the server packs them on request.
std::optional<std::string> welfareArchive(std::string_view rest) {
    // The id is read from the rest of the path, and the archive always asks for the same three
    // pictures.
    return packServedPictures("welfare", archiveID(rest), {"title.png", "bg.png", "tip.png"});
}

// The prefix used for the addresses must be the one registered under `downloads` below, or the
// client would ask for archives that welfareArchive does not serve.
Json welfarePages(const TableSetup& setup) {
    return withArchiveUrls("welfareConfig", setup, archivePrefix, "welfareUrl", "welfareID", "welfareVer");
}

// The pages set here are what tabOrder puts after the fixed tabs, and `enter` sends the group
// number.
void newRole(Call& call) {
    call.role.edit("welfare").set("groupNumber", "628193047");
    call.role.edit("welfare").set("pages", Json::array({1001, 1002}));
}

void writeWelfare(Call& call, Json& snapshot) {
    snapshot.edit("fuli").set(1, firstRechargePair(call.role));
    // A role without pages sends an empty list in this place instead of null.
    snapshot.edit("fuli").set(11, welfare(call.role)["pages"].isArray() ? welfare(call.role)["pages"] : Json::array());
}

const SnapshotPart snapshotPart({writeWelfare});
// The list of claimed levels is first made by a claim, so until then an empty array stands for it.
const RedDot claimedLevels({RedSlot::vipWelfare, [](Call& call) {
                                const Json& claimed = welfare(call.role)["vipClaimed"];
                                return claimed.isArray() ? claimed : Json::array();
                            }});
const RedDot firstTaken({RedSlot::firstRechargeTaken,
                         [](Call& call) { return Json(welfare(call.role).flag("firstTaken")); }});
// Lit until the player signs in for the day; the other welfare awards do not affect it.
const RedDot welfareWaiting({RedSlot::welfare, [](Call& call) { return Json(!call.role["daily"].flag("signed")); }});

const Feature feature(
    {.commands = {{"090000", enter}, {"090201", signIn}, {"090300", firstRecharge}, {"091100", vipWelfare}},
     .tables = {writtenTable("signReward"), writtenTable("rechargeReward"), {"welfareConfig", welfarePages}},
     .downloads = {{archivePrefix, welfareArchive, "application/zip"}},
     .newRole = newRole});

}  // namespace
}  // namespace tavorin::server
