/*
 * Runs a recurring fight between alliances without any timer: time moves on when a player looks.
 * The commands begin with fightAlliance, which turns the area's record to the present cycle, and
 * those that need an outcome then call decideIfDue, which settles a due fight once and stores it.
 * Dispatches, results, claims and views belong to the running cycle; on turning, what the awards
 * need moves to "last", and awardFightOf picks between the two. Rows and teams are plain arrays
 * read from 1, so their column order is shared by nearly all functions here.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "allianceWorld.h"
#include "base/attributes.h"
#include "base/awards.h"
#include "base/household.h"
#include "base/players.h"
#include "base/writtenTables.h"

// The alliance fight: dispatches and plans in the preparation, the fight decided by the server's own reckoning at
// the opening, the notices of past fights and the two awards. The area keeps it all under "allianceFight".
namespace tavorin::server::alliance {
namespace {

// Counted from the opening: a fight of 20:00 is decided at the first look after 20:30.
constexpr Time calcResultTime = 30 * minute;
constexpr Time fightHour = 20 * hour;
// Dispatches and plans close this long before the opening, at 08:00 of the fight day.
constexpr Time preparationLead = 12 * hour;
// Counted from the opening too: the awards of a fight on Monday at 20:00 stay open until Wednesday
// 08:00.
constexpr Time awardWindow = 36 * hour;
constexpr int minJoinPerNum = 1;
constexpr int noOpponent = -999;
/// The days of the week that fights open on, Monday 1.
constexpr int fightDays[] = {1, 3, 5};
/// Game time 0 was a Friday.
constexpr int weekdayOfDayZero = 5;

int weekdayOf(Time time) {
    // Day 0 gives (0 + 5 - 1) % 7 + 1 = 5, Friday; day 3 gives 7 % 7 + 1 = 1, Monday.
    return static_cast<int>((time / day + weekdayOfDayZero - 1) % 7) + 1;
}

/// The base time of the cycle that runs now: the fight hour of today, when today is a fight day, or else of the next
/// fight day. The fight day ends at midnight, and with it the cycle: from then on the next fight is prepared.
Time baseTimeOf(Time now) {
    // Monday 21:00 still yields Monday 20:00, while Tuesday 00:00 yields Wednesday 20:00. The loop
    // needs no end condition, since from any day a fight day is at most two days off.
    for (Time start = startOfDay(now);; start += day) {
        if (std::ranges::find(fightDays, weekdayOf(start)) != std::end(fightDays)) return start + fightHour;
    }
}

void turnCycle(Call& call, const Json& own);

/// The caller's alliance, once it has reached the level that opens the fight; the cycle is brought up to the present.
Json& fightAlliance(Call& call) {
    Json& own = ownAlliance(call);
    const int openLv = baseInfo(call).integer(6);
    // The level is checked before the cycle is touched, so an alliance that is too low changes
    // nothing.
    require(own.integer("lv") >= openLv, "解鎖條件：聯盟等級達" + std::to_string(openLv) + "級");
    turnCycle(call, own);
    return own;
}

/// The cycle as it was last brought up to the present.
Json& cycleOf(Call& call) {
    return call.area.edit("allianceFight");
}

// Keyed by the alliance ID as text. An entry that nobody has filled may not be an array yet, so
// code that appends to it or returns it as a team checks that first.
Json& sendsOf(Call& call, int allianceID) {
    return cycleOf(call).edit("sends").edit(std::to_string(allianceID));
}

/// The other alliance of the area with the lowest id; alone, the alliance has no opponent.
const Json* opponentOf(Call& call, int allianceID) {
    // The pairing need not be mutual. Among alliances 3, 7 and 9, 3 meets 7 and 7 meets 3, but 9
    // meets 3 as well; results are therefore kept per alliance, not per pair.
    const Json* found = nullptr;
    for (const Json& alliance : call.area["alliances"].elements()) {
        if (alliance.integer("allianceID") == allianceID) continue;
        if (!found || alliance.integer("allianceID") < found->integer("allianceID")) found = &alliance;
    }
    return found;
}

/// A computer alliance sends a servant for each member.
void sendForComputer(Call& call, const Json& alliance) {
    if (!alliance.flag("isComputer")) return;
    Json& sends = sendsOf(call, alliance.integer("allianceID"));
    // Rows that exist are left alone, so enemyRow and decideIfDue can both call this and the
    // line-up shown is the one that fights.
    if (sends.size() > 0) return;
    sends = Json::array();
    for (const Json& member : alliance.list("members")) {
        const int userID = member.integer("userID");
        const std::optional<Player> player = findPlayer(call, userID);
        // A member that is no known player still fights, with a flat 1000.
        const Amount value = player ? player->attributes.total() / 4 : 1000;
        // The columns of a dispatch: userID, position, name, servantID, fight value and plan slot.
        // The slot holds planID, 0, ambush servant and its value. User 65 sends servant 1 + 65 %
        // 30 = 6.
        sends.push(Json::array(
            {userID, member["position"], nickNameOf(call, userID), 1 + userID % 30, value, Json::array({0, 0, 0, 0})}));
    }
}

Amount totalOf(const Json& rows) {
    Amount total = 0;
    for (const Json& row : rows.elements()) total += row.amount(5);
    return total;
}

Json teamOf(Call& call, const Json* alliance) {
    // Without an opponent the team is an empty array, and decideIfDue then counts no dispatches
    // for it.
    if (!alliance) return Json::array();
    const int id = alliance->integer("allianceID");
    Json rows = sendsOf(call, id);
    if (!rows.isArray()) rows = Json::array();
    // The leader as others see him: figure, worn title and office.
    Json figure = Json::array({0, 0, 1, 0, 1});
    for (const Json& member : alliance->list("members")) {
        if (member.integer("position") != leader) continue;
        if (const auto player = findPlayer(call, member.integer("userID")))
            figure = Json::array({0, 0, player->figureID, player->honorID, player->officeLV});
    }
    // Readers rely on this order: 2 is the ID, 4 the level that sets the position bonus, 5 the
    // dispatches.
    return Json::array({call.areaType, id, alliance->text("name"), alliance->integer("lv"), rows, figure});
}

// The reckoning of a fight, duel by duel, as the rules of the fight give it.

struct Fighter {
    // Percentages are taken from this starting value, while cur is what the duels wear down.
    Amount init = 0;
    Amount cur = 0;
    int plan = 0;
    // Kept from the dispatch because an ambush later takes its value from it.
    Json slot;
    // Duels won without leaving the field; at limit the fighter steps down even if it has strength
    // left.
    int combo = 0;
    int limit = 5;
};

// Plays two teams against each other in their order of dispatch. The constructor reads the plans'
// numbers, and leftWins keeps the state of a fight in locals, so it leaves teams and area
// unchanged. It holds a reference to the call and must not outlive it.
class Reckoning {
public:
    explicit Reckoning(Call& call) : call_(call) {
        for (const Json& row : call.table("planDic").elements()) {
            const int id = row.integer("planID");
            if (id < 1 || id > 8) continue;
            // Type 1 plans carry a percentage and type 2 plans extra wins on top of 5, so a value
            // of 3 allows 8. The other map gets its neutral number.
            value_[id] = row.integer("planType") == 1 ? row.number("value") : 0;
            winNum_[id] = 5 + (row.integer("planType") == 2 ? row.integer("value") : 0);
        }
    }

    /// Whether the left team beats the right one.
    bool leftWins(const Json& left, const Json& right) {
        const Amount leftTotal = totalOf(left[5]);
        const Amount rightTotal = totalOf(right[5]);
        Json teams[2] = {left, right};
        // Dispatches count from 1; the index names the one now on the field.
        int index[2] = {1, 1};
        Fighter fighters[2];
        const auto enter = [&](int side) {
            const Json& row = teams[side][5][index[side]];
            if (row.isNull()) return false;
            Fighter& f = fighters[side];
            const int plan = row[6].integer(1);
            // A planID outside 1 to 8 counts as no plan. Combo and limit fall back to 0 and 5, so
            // a newcomer inherits nothing from the fighter it replaces.
            f = {
                .init = row.amount(5), .cur = row.amount(5), .plan = plan >= 1 && plan <= 8 ? plan : 0, .slot = row[6]};
            const double bonus = positionBonus(teams[side].integer(4), row.integer(2));
            // Both bonuses are taken from init, so they add up and do not compound: 1000 with 10
            // percent for position and 15 for the plan gives 1250, not 1265.
            f.cur += static_cast<Amount>(std::floor(static_cast<double>(f.init) * bonus / 100));
            if (f.plan == 2 || f.plan == 3 || f.plan == 7) {
                f.cur += static_cast<Amount>(std::floor(static_cast<double>(f.init) * value_[f.plan] / 100));
            }
            return true;
        };
        const auto ambush = [&](int side) {
            Fighter& f = fighters[side];
            // The ambush fights with its stored value and no position bonus. Its plan is 0, so it
            // cannot call another, and the index stays, so the next dispatch follows it.
            f = {.init = f.slot.amount(4), .cur = f.slot.amount(4), .plan = 0, .slot = Json::array({0}), .limit = 5};
        };
        const auto next = [&](int side) {
            ++index[side];
            return enter(side);
        };
        // With a side empty from the start there is no duel, and the totals decide.
        if (!enter(0) || !enter(1)) return leftTotal >= rightTotal;
        while (true) {
            for (int side = 0; side < 2; ++side) {
                Fighter& own = fighters[side];
                Fighter& enemy = fighters[1 - side];
                // A combo of 0 marks a fighter before its first duel. A winner has at least 1 and
                // a loser is replaced, so plan 4 strikes once per fighter.
                if (own.combo != 0) continue;
                if (own.plan == 4) {
                    // With a value of -25 an enemy that started at 1000 loses 250; the next line
                    // keeps it at 1 or more, so it still has to be fought.
                    enemy.cur += static_cast<Amount>(std::floor(static_cast<double>(enemy.init) * (value_[4] / 100)));
                    enemy.cur = std::max<Amount>(enemy.cur, 1);
                }
                own.limit = own.plan == 8 ? winNum_[8] : 5;
            }
            // Breaks a tie in favour of the team with the smaller total, or the right one if the
            // totals are equal. The comparison below then always has a winner, and that winner
            // keeps at least 1.
            if (fighters[0].cur == fighters[1].cur) fighters[leftTotal < rightTotal ? 0 : 1].cur += 1;
            const int w = fighters[0].cur > fighters[1].cur ? 0 : 1;
            const int l = 1 - w;
            Fighter& winner = fighters[w];
            // Winning costs what the loser had left: 1250 against 900 goes on with 350.
            winner.cur -= fighters[l].cur;
            winner.combo += 1;
            bool winnerOn = true;
            if (winner.combo >= winner.limit) {
                // Stepping down with plan 1 brings in the ambush, which cannot fail; otherwise the
                // next dispatch is called and may be missing.
                winner.plan == 1 ? ambush(w) : void(winnerOn = next(w));
            } else if (winner.plan == 7) {
                // Plan 7 pays for its bonus by leaving after a single win.
                winnerOn = next(w);
            }
            bool loserOn = true;
            fighters[l].plan == 1 ? ambush(l) : void(loserOn = next(l));
            if (winnerOn && loserOn) continue;
            // The side that can still field a fighter wins. If both have run out, the winner of
            // this last duel does.
            const int victor = !winnerOn && loserOn ? l : w;
            return victor == 0;
        }
    }

private:
    double positionBonus(int lv, int position) const {
        const Json& row = call_.table("positionAdditionDic")[lv];
        return row[position].asNumber();
    }

    Call& call_;
    // A plan missing from the table reads as 0 here and so changes nothing.
    std::map<int, double> value_;
    // Plan 8 starts at the usual 5 in case the table has no row for it.
    std::map<int, int> winNum_{{8, 5}};
};

/// Decides the fight of the caller's alliance once it has opened, and posts its notice.
Json& resultOf(Call& call, int allianceID) {
    // The entry is an object only once the fight has been decided, which is the test isDecided
    // makes.
    return cycleOf(call).edit("results").edit(std::to_string(allianceID));
}

bool isDecided(Call& call) {
    return resultOf(call, allianceIDOf(call.role)).isObject();
}

/// The fight whose awards are offered: this cycle's once it has been decided; before that the last one, while its
/// awards can still be claimed and the caller's alliance fought in it.
Json& awardFightOf(Call& call) {
    Json& current = cycleOf(call);
    const std::string own = std::to_string(allianceIDOf(call.role));
    // A result of the running cycle takes precedence, even if awards of the last one could still
    // be claimed.
    if (current["results"][own].isObject()) return current;
    Json& fight = call.area.edit("allianceFight");
    if (!fight["last"]["results"][own].isObject() || call.now > fight["last"].integer("base") + awardWindow) {
        // Falls back to a record without a result for this alliance, which getAward refuses.
        return current;
    }
    return fight.edit("last");
}

void decideIfDue(Call& call, const Json& own) {
    const Time base = cycleOf(call).integer("base");
    // A base of 0 means that no cycle has been opened yet. The last test keeps a settled fight
    // from being reckoned again.
    if (base == 0 || call.now <= base + calcResultTime || isDecided(call)) return;
    Json& result = resultOf(call, own.integer("allianceID"));
    result = Json::object();
    const Json* enemy = opponentOf(call, own.integer("allianceID"));
    // A computer alliance nobody has looked at has no dispatches yet, so they are made before the
    // teams are read.
    if (enemy) sendForComputer(call, *enemy);
    const Json left = teamOf(call, &own);
    const Json right = teamOf(call, enemy);
    const bool leftEnough = left[5].size() >= minJoinPerNum;
    const bool rightEnough = right[5].size() >= minJoinPerNum;
    // A side that turned up alone wins without a duel, also when there is no opponent at all. If
    // nobody did, the winner is stored as 0.
    bool leftWins = leftEnough;
    if (leftEnough && rightEnough) leftWins = Reckoning(call).leftWins(left, right);
    result.set("winner", leftEnough || rightEnough ? (leftWins ? left[2] : right[2]) : Json(0));
    result.set("teams", Json::array({left, right}));
    // A notice needs two alliances and at least one dispatch; the result above is kept either way.
    if (!enemy || !(leftEnough || rightEnough)) return;
    const Json& win = leftWins ? left : right;
    const Json& fail = leftWins ? right : left;
    const auto side = [](const Json& team) {
        return Json::array({team[1], team[2], team[3], team[4], totalOf(team[5])});
    };
    Json& notices = call.area.edit("allianceFight").edit("notices");
    if (!notices.isArray()) notices = Json::array();
    // Newest first. Columns 1 to 3 are what noticesOf shows, 4 and 5 the full teams that playback
    // returns.
    notices.editElements().insert(notices.editElements().begin(),
                                  Json::array({side(win), side(fail), logTime(base + calcResultTime), win, fail}));
}

void turnCycle(Call& call, const Json& own) {
    Json& fight = cycleOf(call);
    const Time base = baseTimeOf(call.now);
    if (fight.integer("base") == base) return;
    // A fight that opened before anyone of the alliance looked is decided at the first look, even on a later day.
    decideIfDue(call, own);
    // The fight that is over keeps its dispatches, results and claims for as long as its awards are claimed.
    if (fight["results"].size() > 0) {
        fight.set("last", Json::object({{"base", fight["base"]},
                                        {"sends", fight["sends"]},
                                        {"results", fight["results"]},
                                        {"claims", fight["claims"]}}));
    }
    // From here the old cycle survives only in "last", so this must follow the copy.
    fight.set("base", base);
    fight.set("sends", Json::object());
    fight.set("claims", Json::object());
    fight.set("results", Json::object());
    fight.set("seen", Json::object());
}

Json& ownTeamRows(Call& call) {
    return sendsOf(call, allianceIDOf(call.role));
}

const Json* ownRow(Call& call) {
    return findRow(ownTeamRows(call), 1, call.role["userID"]);
}

/// The caller's dispatch in a fight's record.
const Json* ownRowIn(Call& call, const Json& fight) {
    // Takes the record as an argument because the fight may be the running one or "last", unlike
    // ownRow, which looks at the running cycle.
    return findRow(fight["sends"][std::to_string(allianceIDOf(call.role))], 1, call.role["userID"]);
}

Json noticesOf(Call& call) {
    Json shown = Json::array();
    for (const Json& notice : call.area["allianceFight"]["notices"].elements()) {
        shown.push(Json::array({notice[1], notice[2], notice[3]}));
    }
    return shown;
}

bool ownWon(Call& call, const Json& fight) {
    const int own = allianceIDOf(call.role);
    // A stored winner of 0, a fight without dispatches, matches no member's alliance and counts as
    // not won.
    return fight["results"][std::to_string(own)].integer("winner") == own;
}

Time awardTimeOf(const Json& fight) {
    return fight.integer("base") + calcResultTime;
}

/// The award state of a fight's record.
Json statusOf(Call& call, const Json& fight) {
    const std::string own = std::to_string(allianceIDOf(call.role));
    const Json* row = ownRowIn(call, fight);
    const Json& claims = fight["claims"];
    // -1 means the caller sent nobody and has no personal award, 1 that it is claimed, 0 that it
    // is open.
    const int personal = !row ? -1 : claims["person"].has(call.role.text("userID")) ? 1 : 0;
    Json pending = Json::array();
    if (fight["results"][own].isObject()) pending.push(1);
    // getAward stores the claimant's name here, so this text tells who took the alliance's award.
    const std::string receiver = claims["alliance"][own].asText();
    return Json::array({awardTimeOf(fight), receiver, personal, pending, ownWon(call, fight) ? 1 : 0});
}

Json statusOf(Call& call) {
    return statusOf(call, awardFightOf(call));
}

Json enemyRow(Call& call) {
    // Of a fight that has been decided, the alliance it was fought against.
    const Json& teams = awardFightOf(call)["results"][std::to_string(allianceIDOf(call.role))]["teams"];
    // The recorded team is used because opponentOf may name another alliance by now, and the
    // dispatches may belong to a new cycle.
    if (teams.size() == 2 && teams[2].size() > 0) {
        const Json& team = teams[2];
        return Json::array({team[1], team[2], team[3], team[4], "", 1, team[5].size()});
    }
    const Json* enemy = opponentOf(call, allianceIDOf(call.role));
    if (!enemy) return Json::array({call.areaType, noOpponent, "", 0, "", 0, 0});
    // Called before the count below so that a computer opponent does not appear with no
    // dispatches.
    sendForComputer(call, *enemy);
    return Json::array({call.areaType, enemy->integer("allianceID"), enemy->text("name"), enemy->integer("lv"), "", 1,
                        sendsOf(call, enemy->integer("allianceID")).size()});
}

// Serves both the preview in personAward and the payment in getAward, so the two show the same
// amounts.
Awards allianceAward(bool won) {
    return won ? Awards{{AwardKind::player, 13, 0, 500}, {AwardKind::player, 14, 0, 300}, {AwardKind::prop, 71, 0, 2}}
               : Awards{{AwardKind::player, 13, 0, 200}, {AwardKind::player, 14, 0, 100}};
}

Awards personalAward(bool won) {
    return won ? Awards{{AwardKind::player, 4, 0, 200}, {AwardKind::prop, 272, 0, 1}}
               : Awards{{AwardKind::player, 4, 0, 100}};
}

Json enter(Call& call) {
    Json& own = fightAlliance(call);
    // Must come before the status and enemy rows are built, as both depend on whether the fight is
    // decided.
    decideIfDue(call, own);
    const Json* row = ownRow(call);
    const Json rows = ownTeamRows(call);
    const Time base = baseTimeOf(call.now);
    return Json::object(
        {{"info", Json::array({Json::array({base, calcResultTime}), Json::array({1, 3, 5}), rows.size(), totalOf(rows),
                               row ? (*row)[4] : Json(0), row ? (*row)[5] : Json(0), "", minJoinPerNum, own["lv"]})},
         {"enemy", enemyRow(call)},
         {"status", statusOf(call)},
         {"notice", noticesOf(call)}});
}

Json personAward(Call& call) {
    fightAlliance(call);
    const bool won = ownWon(call, awardFightOf(call));
    return Json::object({{"status", statusOf(call)},
                         {"reward", Json::array({toJson(allianceAward(won)), toJson(personalAward(won))})},
                         {"enemy", enemyRow(call)}});
}

Json getAward(Call& call) {
    Json& own = fightAlliance(call);
    decideIfDue(call, own);
    // Chosen once and used for checks, claim and status, so a claim on the last fight is written
    // to that fight.
    Json& fight = awardFightOf(call);
    require(call.now > awardTimeOf(fight), "盟戰尚未開始！");
    require(fight["results"][std::to_string(allianceIDOf(call.role))].isObject(), "盟戰尚未開始！");
    const bool won = ownWon(call, fight);
    Json& claims = fight.edit("claims");
    Awards awards;
    if (call.request.integer("receiveType") == 1) {
        // Lower position numbers rank higher, so this admits the deputy and those above.
        requirePosition(call, ownPosition(call) <= deputy);
        const std::string key = std::to_string(allianceIDOf(call.role));
        require(!claims["alliance"].has(key), "聯盟獎勵已領取");
        // One claim per alliance; the name is stored for statusOf to show.
        claims.edit("alliance").set(key, call.role["nickName"]);
        awards = allianceAward(won);
    } else {
        const std::string key = call.role.text("userID");
        // Membership is not enough: the caller must have a dispatch in the very fight that pays.
        require(ownRowIn(call, fight) != nullptr, "未達領取要求！");
        require(!claims["person"].has(key), "參戰獎勵已領取");
        claims.edit("person").set(key, 1);
        awards = personalAward(won);
    }
    giveInAlliance(call, awards);
    return Json::object({{"status", statusOf(call, fight)}, {"reward", toJson(awards)}});
}

/// The caller's servants that are bound elsewhere and so cannot be dispatched; its own row's servants are not among
/// them, since the picker offers to withdraw the one and marks the other as the ambush.
Json sentServants(Call&) {
    return Json::array();
}

Json checkJoin(Call& call) {
    fightAlliance(call);
    return Json::object({{"send", ownTeamRows(call)}, {"servant", sentServants(call)}});
}

void requirePreparation(Call& call) {
    // For a fight on Monday this passes up to 08:00. It then refuses until midnight, when
    // baseTimeOf moves on to Wednesday's fight.
    require(call.now <= baseTimeOf(call.now) - preparationLead, "備戰已結束");
}

Json checkServant(Call& call) {
    fightAlliance(call);
    requirePreparation(call);
    Json& rows = sendsOf(call, allianceIDOf(call.role));
    if (!rows.isArray()) rows = Json::array();
    const int servantID = call.request.integer("servantID");
    auto& list = rows.editElements();
    const auto mine = std::ranges::find_if(list, [&](const Json& row) { return row[1] == call.role["userID"]; });
    // Servant 0 withdraws the dispatch. The plan slot goes with the row, so a later dispatch
    // starts with an empty one.
    if (servantID == 0) {
        require(mine != list.end(), "大人尚未派遣門客");
        list.erase(mine);
        return Json::object({{"send", rows}});
    }
    requireServant(call, servantID);
    require(std::ranges::find(call.role["exiled"].elements(), Json(servantID)) == call.role["exiled"].elements().end(),
            "門客不在府中");
    // The fight value is fixed now; a servant that grows stronger later counts with it only when
    // sent again. Changing the servant keeps the plan already used.
    const Json row = Json::array({call.role["userID"], ownPosition(call), call.role["nickName"], servantID,
                                  servantFightValue(call, call.role, servantID),
                                  mine != list.end() ? (*mine)[6] : Json::array({0, 0, 0, 0})});
    if (mine != list.end()) {
        // The same servant cannot stand in the row and lie in ambush; usePlan checks this from the
        // other side.
        require((*mine)[6].integer(3) != servantID, "該門客已作為伏兵");
        *mine = row;
    } else {
        list.push_back(row);
    }
    return Json::object({{"send", rows}});
}

Json usePlan(Call& call) {
    fightAlliance(call);
    requirePreparation(call);
    const int planID = call.request.integer("planID");
    require(planID >= 1 && planID <= 8, "錦囊不存在");
    Json* row = findRow(sendsOf(call, allianceIDOf(call.role)), 1, call.role["userID"]);
    require(row != nullptr, "請先派遣門客！");
    // A planID of 0 marks an empty slot, so one dispatch carries one plan.
    require((*row)[6].integer(1) == 0, "本輪已使用錦囊");
    const Json& plan = call.row("planDic", planID);
    take(call, AwardTuple{AwardKind::prop, plan.integer("propID"), 0, 1});
    Json slot = Json::array({planID, 0, 0, 0});
    if (planID == 1) {
        const int ambush = call.request.integer("servantID");
        require(ambush > 0 && ambush != (*row).integer(4), "請選擇伏兵門客");
        requireServant(call, ambush);
        // The ambush's value is stored along with it, and the reckoning reads it from column 4 of
        // the slot.
        slot = Json::array({planID, 0, ambush, servantFightValue(call, call.role, ambush)});
    }
    // editElements counts from 0, so this is the slot read elsewhere as column 6.
    row->editElements()[5] = slot;
    return Json::object({{"plan", slot}});
}

Json enterFight(Call& call) {
    Json& own = fightAlliance(call);
    decideIfDue(call, own);
    const bool decided = isDecided(call);
    const Json* enemy = opponentOf(call, own.integer("allianceID"));
    // A decided fight is shown with the teams stored at the decision, an open one with the
    // dispatches as they are now.
    const Json teams = decided ? resultOf(call, own.integer("allianceID"))["teams"]
                               : Json::array({teamOf(call, &own), teamOf(call, enemy)});
    // A fight that the player has watched once is shown by its result the next time.
    int isSeen = 0;
    if (decided) {
        Json& seen = cycleOf(call).edit("seen");
        // Read before the mark is set, so the first look at a decided fight returns 0 and later
        // ones 1.
        isSeen = seen.has(call.role.text("userID")) ? 1 : 0;
        seen.set(call.role.text("userID"), 1);
    }
    return Json::object({{"info", Json::array({0, decided ? 1 : 0, isSeen})}, {"team", teams}});
}

Json getNotice(Call& call) {
    fightAlliance(call);
    return Json::object({{"notice", noticesOf(call)}});
}

Json playback(Call& call) {
    fightAlliance(call);
    const Json& request = call.request;
    for (const Json& notice : call.area["allianceFight"]["notices"].elements()) {
        // The newest notice comes first, so if the same two met more than once with this outcome,
        // the latest fight is returned.
        if (notice[1].integer(2) == request.integer("winAllianceID") &&
            notice[2].integer(2) == request.integer("failAllianceID")) {
            return Json::object({{"send", Json::array({notice[4], notice[5]})}});
        }
    }
    throw Refusal("戰報不存在");
}

}  // namespace

int fightHint(Call& call) {
    const int openLv = baseInfo(call).integer(6);
    // 1 means there is nothing to do: the level is too low, the preparation is over or, below, the
    // caller has dispatched. It does not go through fightAlliance, whose refusal would stop the
    // whole hall from opening for a low alliance.
    if (ownAlliance(call).integer("lv") < openLv || call.now > baseTimeOf(call.now) - preparationLead) return 1;
    // Without this a dispatch left from the previous cycle would count as one for the coming
    // fight.
    turnCycle(call, ownAlliance(call));
    return ownRow(call) ? 1 : 0;
}

namespace {

const Feature allianceFight({.commands = {{"180900", enter},
                                          {"180901", personAward},
                                          {"180902", getAward},
                                          {"180903", checkJoin},
                                          {"180904", checkServant},
                                          {"180905", usePlan},
                                          {"180906", enterFight},
                                          {"180907", getNotice},
                                          {"180908", playback}},
                             .tables = {writtenTable("planDic"), writtenTable("positionAdditionDic")}});

/// A disbanded alliance's dispatches, result and claimed award, of this cycle and of the last while its awards last.
const KeptByAlliance kept({.forget = [](Call& call, int allianceID) {
    if (!call.area["allianceFight"].isObject()) return;
    const std::string key = std::to_string(allianceID);
    // Works on the running cycle and on "last" alike, since both keep these fields under the same
    // names. The notices hold copies of the teams, so past fights can still be played back.
    const auto forget = [&key](Json& cycle) {
        for (const char* byAlliance : {"sends", "results"}) {
            if (cycle[byAlliance].isObject()) cycle.edit(byAlliance).erase(key);
        }
        if (cycle["claims"]["alliance"].isObject()) cycle.edit("claims").edit("alliance").erase(key);
    };
    Json& fight = call.area.edit("allianceFight");
    forget(fight);
    if (fight["last"].isObject()) forget(fight.edit("last"));
}});

}  // namespace
}  // namespace tavorin::server::alliance
