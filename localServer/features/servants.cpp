// The training of servants: levels, books, skills, halos and promotion.

#include <algorithm>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "frame/feature.h"

namespace tavorin::server {
namespace {

/// By star grade, from 1; the client shows the same.
constexpr std::array strongPropChances = {100, 50, 33, 25, 20, 16};
// Specialty 1 takes this prop, and each later specialty takes the next id up.
constexpr int firstStrongProp = 13;
constexpr int twoStarScroll = 227;

// Servants are looked up by the servantID of the request, so each command that trains one needs it
// there.
int servantIDOf(const Call& call) {
    return call.request.integer("servantID");
}

// Refuses an exiled servant before the lookup. The result is a reference that callers change in
// place, so what they set on it is kept in the role.
Json& requireTrainee(Call& call) {
    require(!isExiled(call.role, servantIDOf(call)), "該門客已被流放");
    return requireServant(call, servantIDOf(call));
}

// One honour row holds both maxServantLV and maxBookLV, so a promotion moves the caps of levels
// and books together.
const Json& honorOf(const Call& call, const Json& servant) {
    return call.row("servantHonor", servant["honorID"]);
}

// Gives a copy of the entry. Changing its level does nothing to the servant, so callers must write
// the new level back themselves.
Level requireLevel(const std::vector<Level>& levels, int id, std::string_view refusal) {
    const auto found = std::ranges::find(levels, id, &Level::id);
    require(found != levels.end(), refusal);
    return *found;
}

// Checks before it subtracts, so a pool that is too small is refused whole and does not fall below
// zero.
void spendPool(Json& servant, const char* pool, Amount cost, std::string_view refusal) {
    require(servant.amount(pool) >= cost, refusal);
    increase(servant, pool, -cost);
}

Json listExperience(Call& call) {
    Json rows = Json::array();
    for (const int id : idsOf(call.role["servants"]))
        rows.push(Json::array({id, call.role["servants"][id].amount("exp")}));
    return Json::object({{"servant", rows}});
}

/// Pays what the next level still costs, or all the silver there is towards it.
Json levelUp(Call& call) {
    Json& servant = requireTrainee(call);
    const int level = servant.integer("lv");
    const int cap = honorOf(call, servant).integer("maxServantLV");
    require(level < cap, "已達等級上限");
    require(call.role.amount("money") > 0, "銀兩不足");

    // The stored exp is progress within the current level, since it goes back to 0 on each rise.
    // If the next level costs 500 and 120 is stored, 380 is owed; with 200 silver, all 200 is
    // paid, exp becomes 320 and the level stays.
    const Amount owed = call.row("servantLV", level + 1).amount("exp") - servant.amount("exp");
    // The lower bound stops a stored exp above the cost from giving silver back. The check for
    // silver above also keeps the two bounds in order, which std::clamp needs.
    const Amount paid = std::clamp<Amount>(owed, 0, call.role.amount("money"));
    take(call, AwardTuple::of(PlayerValue::money, paid));
    increase(servant, "exp", paid);
    int miracle = 0;
    if (paid >= owed) {
        miracle = drawMiracle(call, Miracle::servant);
        // A draw of 0 still brings the one level paid for, and the cap cuts a high one: at level
        // 98 of 100, a draw of 3 gains 2. The refusal at the cap above leaves at least 1 for the
        // upper bound.
        const int gained = std::clamp(miracle, 1, cap - level);
        servant.set("lv", level + gained);
        servant.set("exp", 0);
        countDeed(call, "servantLevelUp", gained);
    }
    // The last entry is the draw itself, not the levels gained, so it can be 0 after a rise or
    // larger than the rise near the cap.
    return Json::object({{"info", Json::array({servant["lv"], servant["exp"], call.role["money"], miracle})}});
}

/// The book that a request names, which must be below its cap.
class BookUpgrade {
public:
    explicit BookUpgrade(Call& call)
        : call_(call),
          servant_(requireTrainee(call)),
          book_(
              requireLevel(booksOf(call, servantIDOf(call), servant_), call.request.integer("bookID"), "書籍不存在")) {
        require(book_.lv < honorOf(call, servant_).integer("maxBookLV"), "書籍等級已達上限");
    }

    Json byStrongProp() {
        // Specialty 1 needs prop 13 and specialty 4 needs prop 16. The prop is spent before the
        // draw, so a failed try costs it too.
        const int propID = spendProp(firstStrongProp + row().integer("specialtyID") - 1);
        // Stars beyond the end of the list use its last chance, and the index stays within the
        // array.
        const int grade = std::clamp<int>(star(), 1, strongPropChances.size());
        // The draw runs from 1 to 100, so a book of three stars rises on 1 to 33 and one of a
        // single star on every try.
        if (call_.random(1, 100) <= strongPropChances[grade - 1]) raise();
        return reply(propCount(call_.role, propID));
    }

    Json byExperience() {
        // The price depends on the star of the book, not on its level.
        spendPool(servant_, "bookExp", call_.row("bookExp", star()).amount("exp"), "書籍經驗不足");
        raise();
        return reply(servant_.amount("bookExp"));
    }

    Json byScroll() {
        require(star() >= 2, "該書籍沒有卷軸");
        // The ids run downwards as the stars go up: two stars use scroll 227, three use 226 and
        // four use 225.
        const int propID = spendProp(twoStarScroll - (star() - 2));
        raise();
        return reply(propCount(call_.role, propID));
    }

private:
    const Json& row() const { return call_.row("books", book_.id); }
    int star() const { return row().integer("star"); }
    Json reply(Amount left) const { return Json::object({{"info", Json::array({book_.lv, left})}}); }

    // The id is worked out from the book, and the request only has to agree with it, so another
    // prop cannot be spent in its place.
    int spendProp(int propID) {
        require(call_.request.integer("propID") == propID, "道具不符");
        take(call_, AwardTuple::prop(propID));
        return propID;
    }

    // Raises the copy in book_ and the stored level in one step. The reply reads the copy, so the
    // two must not part.
    void raise() {
        servant_.edit("books").set(keyOf(book_.id), ++book_.lv);
        countDeed(call_, "bookLevelUp");
    }

    // Members are initialised in this order. The lookup for book_ reads servant_, so servant_ must
    // stay declared ahead of it.
    Call& call_;
    Json& servant_;
    Level book_;
};

// A servant must have reached the level cap of the present honour. The next honour is the row with
// the id one higher, and where there is none the servant is at the top.
Json promote(Call& call) {
    Json& servant = requireTrainee(call);
    require(servant.integer("lv") >= honorOf(call, servant).integer("maxServantLV"), "門客等級不足");
    const Json& next =
        requireRow(call.table("servantHonor"), "honorID", servant.integer("honorID") + 1, "已達最高爵位");
    take(call, parseAwards(next.list("needFormat")));
    // From here on honorOf finds the new row, and with it the higher or lower caps that the row
    // sets.
    increase(servant, "honorID");
    return Json::object({{"reward", give(call, parseAwards(next.list("rewardFormat")))}});
}

Json upgradeSkill(Call& call) {
    Json& servant = requireTrainee(call);
    const Level skill =
        requireLevel(skillsOf(call, servantIDOf(call), servant), call.request.integer("skillType"), "技能不存在");
    // The price of a level is stored under the level it leads to: going from 3 to 4 reads entry 4.
    // A null entry marks the end of the list and so the cap.
    const Json& cost = call.row("servantSkill", skill.id)["expList"][skill.lv + 1];
    require(!cost.isNull(), "技能等級已達上限");
    spendPool(servant, "skillExp", cost.asAmount(), "技能經驗不足");
    servant.edit("skills").set(keyOf(skill.id), skill.lv + 1);
    countDeed(call, "skillLevelUp");

    Json rows = Json::array();
    // Read again from the servant, because the copy in `skill` still has the level from before the
    // rise.
    for (const Level& each : skillsOf(call, servantIDOf(call), servant)) rows.push(Json::array({each.id, each.lv}));
    return Json::object({{"info", Json::array({servant["skillExp"], rows})}});
}

Json upgradeHalo(Call& call) {
    Json& servant = requireTrainee(call);
    const Level halo =
        requireLevel(halosOf(call, servantIDOf(call), servant), call.request.integer("haloID"), "光環不存在");
    // This one row is both the test for the cap and the source of the price: a halo at level 2
    // looks for row 3 and pays its upgradeFormat.
    const Json& next =
        requireRow(call.row("servantHalo", halo.id)["haloLVConfig"], "haloLV", halo.lv + 1, "光環等級已達上限");
    take(call, parseAward(next["upgradeFormat"]));
    servant.edit("halos").set(keyOf(halo.id), halo.lv + 1);
    return Json::object();
}

// Each book command builds its own BookUpgrade, so the checks on servant, book and cap run before
// any prop or experience is spent.
const Feature servants({.commands = {{"040100", listExperience},
                                     {"040101", levelUp},
                                     {"040102", [](Call& call) { return BookUpgrade(call).byStrongProp(); }},
                                     {"040103", [](Call& call) { return BookUpgrade(call).byExperience(); }},
                                     {"040104", promote},
                                     {"040105", upgradeSkill},
                                     {"040106", upgradeHalo},
                                     {"040107", [](Call& call) { return BookUpgrade(call).byScroll(); }}}});

}  // namespace
}  // namespace tavorin::server
