/*
 * Puts a question before the player, pays for the chosen answer and draws the next one. An answer
 * costs one point of a stock that a prop can top up, while the role's "affair" pair names the
 * question now open. Both commands reply with record, which reads stock and pair together.
 */
#include "base/allowances.h"
#include "base/attributes.h"
#include "base/deeds.h"
#include "base/propUse.h"
#include "base/redDots.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr Time coolingPeriod = 30 * minute;
constexpr int tokenPropID = 21;

Stock affairsInHand(Call& call) {
    return {call.role.edit("affairs"), call.now, officeRow(call).integer("affairsMaxTimes"), coolingPeriod};
}

int affairsID(const Call& call) {
    // A role without a drawn pair gets 1 here and 1 from questionID.
    return call.role["affair"].integer(1, 1);
}

int questionID(const Call& call) {
    return call.role["affair"].integer(2, 1);
}

Json record(Call& call) {
    const Stock stock = affairsInHand(call);
    return Json::array({stock.points(), stock.since(), affairsID(call), questionID(call)});
}

Awards rewardOf(const Call& call, const Json& answer) {
    const Attributes totals = roleAttributes(call, call.role);
    const Amount total = affairsID(call) == 1 ? totals.brains : affairsID(call) == 2 ? totals.political : totals.charm;
    const int office = call.role.integer("officeLV");
    Awards awards = parseAwards(answer.list("rewardFormat"));
    for (AwardTuple& award : awards) {
        // The table's own amounts are overwritten. At office 4 with a total of 2500, anything but
        // exp pays 5000 + 0.1 * 4 * 2500 = 6000.
        award.amount = award.is(PlayerValue::exp) ? office : static_cast<Amount>(5000 + 0.1 * office * total);
    }
    return awards;
}

Json enter(Call& call) {
    return Json::object({{"affairs", record(call)}});
}

Json answer(Call& call) {
    const Json& question =
        requireRow(call.row("affairs", affairsID(call))["question"], "questionID", questionID(call), "政務不存在");
    // rewardOf reads the affair still open, so this must come before the draw below replaces it.
    const Json reward = give(
        call, rewardOf(call, requireRow(question["answer"], "answerID", call.request["answerID"], "沒有這個選項")));
    affairsInHand(call).spend(1, "暫時無政務需要處理");
    countDeed(call, "affair");

    // Draws run from 1 to the size, so affairs rows and their questionIDs have to be numbered from
    // 1 without gaps.
    const int next = call.random(1, call.table("affairs").size());
    call.role.set("affair", Json::array({next, call.random(1, call.row("affairs", next)["question"].size())}));
    return Json::object({{"affairs", record(call)}, {"reward", reward}});
}

const PropUse token({tokenPropID, [](Call& call, int count) {
                         affairsInHand(call).add(count);
                         return Awards{};
                     }});

const RedDot waiting({RedSlot::affairs, [](Call& call) { return affairsInHand(call).points() > 0; }});

const Feature feature({.commands = {{"030300", enter}, {"030301", answer}}, .tables = {writtenTable("affairs")}});

}  // namespace
}  // namespace tavorin::server
