// Wives: favours, rewards, summonses and skills, and the births that follow.

#include <algorithm>
#include <map>

#include "base/awards.h"
#include "base/childRows.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/redDots.h"

namespace tavorin::server {
namespace {

// Answers the commands about wives: listing them, raising one's favour for gold, giving her props,
// and spending energy on wives drawn at random. `favour`, `summon` and `summonAll` share
// `spendTimeWith` for the experience gained, and the first two go on to `drawBirths`, which may
// add children to the role. `raiseSkill` spends that experience again. The handlers write straight
// into `call.role`, and a `Refusal` thrown midway undoes what was written, so a price may be taken
// before the last check.
constexpr int energyProp = 53;
// In per cent.
constexpr int favourBirthChance = 50;
constexpr int summonsBirthChance = 20;
constexpr int usualTwinChance = 5;

Stock energyOf(Call& call) {
    return {call.role.edit("energy"), call.now, vipRow(call).integer("energy"), 30 * minute};
}

// Draws with equal chances among the wives of the role. The refusal must come first, since an
// empty list has no element for the draw to point at.
int drawWife(Call& call) {
    const std::vector<int> ids = idsOf(call.role["wives"]);
    require(!ids.empty(), "尚未結識紅顏");
    return ids[call.random(1, static_cast<int>(ids.size())) - 1];
}

/// Gives her the experience that her charm brings. Returns the miracle's multiple, or 0.
int spendTimeWith(Call& call, Json& wife) {
    // A miracle of 0 still counts as a multiple of 1. With charm 15 she gains 20 + 2 * 15 = 50
    // experience, and a miracle of 3 makes it 150.
    const int miracle = drawMiracle(call, Miracle::wife);
    increase(wife, "exp", (20 + 2 * wife.amount("charm")) * std::max(miracle, 1));
    return miracle;
}

// Talent follows the mother's favour. Favour 75 gives 75 / 30 = 2, plus 1 or 2, so 3 or 4; from
// 120 on it is 5, the upper bound. A talent of 4 then puts each attribute between 5 and 9.
Json drawNewborn(Call& call, Amount favor) {
    const Amount talentLV = std::clamp<Amount>(favor / 30 + call.random(1, 2), 1, 5);
    Json child = Json::object({{"sex", call.random(1, 2)},
                               {"imageID", std::clamp(call.request.integer("imageID"), 1, 5)},
                               {"talentLV", talentLV}});
    for (const char* attribute : {"force", "brains", "political", "charm"})
        child.set(attribute, talentLV + call.random(1, 5));
    return child;
}

/// The rows of the children born, who need a free seat each.
Json drawBirths(Call& call, int wifeID, int usualChance) {
    // Counts the minors anew at each call, so the first child of this request already fills a seat
    // when a twin is considered. Without a free seat no chance is drawn. The role's own field,
    // where it has one, replaces the usual chance.
    const auto happens = [&](const char* chanceKey, int usual) {
        return std::ssize(minorsOf(call.role)) < call.role.integer("childSeat") &&
               call.random(1, 100) <= call.role.integer(chanceKey, usual);
    };
    Json rows = Json::array();
    const auto bear = [&] {
        addChild(call, wifeID, drawNewborn(call, call.role["wives"][wifeID].amount("favor")));
        rows.push(fullChildRow(call, idsOf(call.role["children"]).back()));
    };
    if (!happens("birthChance", usualChance)) return rows;
    bear();
    // The twin is drawn only after a first birth. At the usual chances a favour brings twins in
    // 50% * 5% = 2.5% of cases, a summons in 20% * 5% = 1%.
    if (happens("twinChance", usualTwinChance)) bear();
    return rows;
}

Json enter(Call& call) {
    const std::vector<int> ids = idsOf(call.role["wives"]);
    Json rows = Json::array();
    for (const int id : ids) {
        const Json& wife = call.role["wives"][id];
        rows.push(Json::array({id, wife.amount("charm"), call.row("wife", id)["place"], wife.amount("exp")}));
    }
    return Json::object({{"unLock", ids}, {"energy", energyOf(call).toJson()}, {"wivies", rows}});
}

// The price depends on the favour before it rises: at 30 she costs 300 gold, and from 100 on it
// stays at 1000. A child is drawn last, from the favour already raised.
Json favour(Call& call) {
    const int wifeID = call.request.integer("wifeID");
    Json& wife = requireWife(call, wifeID);
    take(call, AwardTuple::of(PlayerValue::gold, 10 * std::min<Amount>(wife.amount("favor"), 100)));
    increase(wife, "favor");
    const int miracle = spendTimeWith(call, wife);
    const Json info = Json::array({wife["favor"], call.role["gold"], wife["exp"], miracle});
    return Json::object({{"info", info}, {"child", drawBirths(call, wifeID, favourBirthChance)}});
}

Json reward(Call& call) {
    const int wifeID = call.request.integer("wifeID");
    const int propID = call.request.integer("propID");
    const Json& wife = requireWife(call, wifeID);
    AwardTuple gift = parseAward(call.row("props", propID)["gives"][1]);
    require(gift.is(WifeAward::favor) || gift.is(WifeAward::charm), "該道具不能賞賜");
    // The award out of the props table has no particular wife in it, so the one requested is
    // filled in before `give`.
    gift.id = wifeID;
    take(call, AwardTuple::prop(propID));
    give(call, gift);
    countDeed(call, "giftWife");
    return Json::object({{"info", Json::array({wife["favor"], propCount(call.role, propID), wife["charm"]})}});
}

Json summon(Call& call) {
    Stock energy = energyOf(call);
    energy.spend(1, "精力不足");
    const int wifeID = drawWife(call);
    Json& wife = requireWife(call, wifeID);
    const int miracle = spendTimeWith(call, wife);
    countDeed(call, "summonWife");
    const Json outcome = Json::array({energy.toJson(), wifeID, wife["exp"], miracle});
    return Json::object({{"energy", outcome}, {"child", drawBirths(call, wifeID, summonsBirthChance)}});
}

Json restoreEnergy(Call& call) {
    Stock energy = energyOf(call);
    require(call.request.integer("propID") == energyProp, "該道具不能恢復精力");
    require(energy.points() == 0, "精力尚未用完");
    take(call, AwardTuple::prop(energyProp));
    energy.refill();
    return Json::object({{"energy", energy.toJson()}});
}

// Skill levels are kept in the wife's record by the skill's place in her table row, not by its
// `skillID`. A skill without a stored level counts as level 1, so its first raise leads to 2.
Json raiseSkill(Call& call) {
    const int wifeID = call.request.integer("wifeID");
    Json& wife = requireWife(call, wifeID);
    const Json& skills = call.row("wife", wifeID)["skill"];
    const Json& skill = requireRow(skills, "skillID", call.request["skillID"], "技能不存在");
    // Works only because `skill` refers into the elements of `skills` itself; a copy of the row
    // would make the subtraction meaningless. Counting starts at 1, so the third skill has
    // position 3.
    const int position = static_cast<int>(&skill - skills.elements().data()) + 1;
    const int nextLV = wife["skills"].integer(position, 1) + 1;
    require(wife.amount("favor") >= skill.amount("favor"), "親密度不足");
    require(nextLV <= skill.integer("maxLV"), "技能已滿級");
    const Amount cost = call.table("wifeSkillExp")[skill.integer("skillType")][nextLV].amount(2);
    // Subtracts first and looks at the sum afterwards. With 80 experience and a cost of 100 the
    // sum is -20, and the refusal restores the 80.
    require(increase(wife, "exp", -cost) >= 0, "紅顏經驗不足");
    wife.edit("skills").set(keyOf(position), nextLV);
    return {};
}

Json summonAll(Call& call) {
    Stock energy = energyOf(call);
    // Must be read before `spend`, which uses these points up.
    const int times = energy.points();
    require(call.role.integer("vipLV") >= 3, "VIP3解鎖一鍵傳喚");
    // Asking for at least one point makes an empty stock end in the refusal instead of a summons
    // of nobody.
    energy.spend(std::max(times, 1), "精力不足");
    std::map<int, std::vector<int>> miraclesByWife;
    for (int time = 0; time < times; ++time) {
        const int wifeID = drawWife(call);
        // The entry is made even when no miracle follows, so each wife drawn gets a row in the
        // reply. Five draws that meet one wife three times give her a single row, with her final
        // experience.
        std::vector<int>& miracles = miraclesByWife[wifeID];
        if (const int miracle = spendTimeWith(call, requireWife(call, wifeID))) miracles.push_back(miracle);
    }
    countDeed(call, "summonWife", times);
    Json rows = Json::array();
    for (const auto& [id, miracles] : miraclesByWife)
        rows.push(Json::array({id, call.role["wives"][id]["exp"], miracles}));
    return Json::object({{"energy", energy.toJson()}, {"exp", rows}});
}

const Feature wives({.commands = {{"060100", enter},
                                  {"060101", favour},
                                  {"060102", reward},
                                  {"060103", summon},
                                  {"060104", restoreEnergy},
                                  {"060105", raiseSkill},
                                  {"060106", summonAll}}});

// Mirrors the two conditions under which `summon` refuses: no wife, or no energy.
const RedDot canSummon({RedSlot::wives,
                        [](Call& call) { return call.role["wives"].size() > 0 && energyOf(call).points() > 0; }});

}  // namespace
}  // namespace tavorin::server
