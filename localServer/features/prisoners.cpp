// The role holds `prestige`, and under "daily" `prisonersDone` and the `educations` of the next prisoner.

#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/players.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int oneKeyPrisoners = 4;
constexpr int daysOfPrestigeKept = 2;

// Counts the prisoners on maps the role has passed. With prisoners on maps 2, 5 and 9 and the role
// at map 6, two are captured and one is at large. Once none is at large, the switch "isOpenDeath"
// adds one more.
int capturedCount(const Call& call) {
    int captured = 0;
    int atLarge = 0;
    for (const Json& map : call.table("map").elements()) {
        if (map.integer("prisonerID") != 0)
            ++(map.integer("mapID") < mapPositionOf(call.role).mapID ? captured : atLarge);
    }
    return captured + (atLarge == 0 && call.role["switches"].flag("isOpenDeath") ? 1 : 0);
}

int currentNumber(const Call& call) {
    return call.role["daily"].integer("prisonersDone") + 1;
}

Json stateRow(const Call& call) {
    return Json::array({call.role.amount("prestige"), currentNumber(call), call.role["daily"].integer("educations")});
}

Json enter(Call& call) {
    require(capturedCount(call) > 0, "尚未抓捕犯人");
    return Json::object({{"info", stateRow(call)}});
}

/// Stops early when the prisoner is done or the prestige has run out.
Json educate(Call& call, int mostTimes) {
    const int number = currentNumber(call);
    require(number <= capturedCount(call), "所有犯人已教育！");
    // Turns away a request made for a prisoner who has since been finished, so prestige is not
    // spent on the next one unasked.
    require(call.request.integer("prisonerID") == number, "犯人已更換，請重新進入牢房");
    const Json& prisoner = call.row("mapPrisoner", number);
    const Amount price = prisoner.amount("needPrestige");
    require(call.role.amount("prestige") >= price, "名望不足！");

    const Json& prizes = prisoner["rewardFormat"];
    Awards awards;
    // The checks above guarantee a first round. Finishing the prisoner raises prisonersDone, which
    // changes currentNumber and so ends the loop; price and prizes therefore always belong to one
    // prisoner.
    while (std::ssize(awards) < mostTimes && currentNumber(call) == number && call.role.amount("prestige") >= price) {
        increase(call.role, "prestige", -price);
        awards.push_back(parseAward(prizes[call.random(1, prizes.size())]));
        if (increase(daily(call), "educations") < prisoner.integer("maxTimes")) continue;
        // With maxTimes 5 and 4 educations done, the next round brings the count to 5, sets it
        // back to 0 for the next prisoner and moves the number on.
        daily(call).set("educations", 0);
        increase(daily(call), "prisonersDone");
    }
    countDeed(call, "educatePrisoner", std::ssize(awards));
    Json info = stateRow(call);
    info.push(give(call, awards));
    return Json::object({{"info", info}});
}

Json educateOnce(Call& call) {
    return educate(call, 1);
}

Json educateFully(Call& call) {
    require(capturedCount(call) >= oneKeyPrisoners, "解鎖條件：解鎖第4個囚犯");
    // With no limit on rounds, only the end of this prisoner or of the prestige stops the loop.
    return educate(call, std::numeric_limits<int>::max());
}

void producePrestige(Call& call) {
    const Amount output = call.table("map")[mapPositionOf(call.role).mapID - 1].amount("prestige");
    // Output comes from the row before the role's current map. With an output of 100, a holding of
    // 150 becomes 200, not 250, and a holding already above 200 is cut down to it.
    call.role.set("prestige", std::min(call.role.amount("prestige") + output, daysOfPrestigeKept * output));
}

const Feature prisoners({.commands = {{"100200", enter}, {"100201", educateOnce}, {"100202", educateFully}},
                         .tables = {writtenTable("mapPrisoner")},
                         .veteran = producePrestige,
                         .newDay = producePrestige});

}  // namespace
}  // namespace tavorin::server
