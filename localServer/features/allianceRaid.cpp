/*
 * Runs the raid bosses, which are stored inside the alliance's own Json under "bosses", keyed by
 * level. Every handler reaches a boss through bossOf, which applies the daily reset and the flight
 * at the moment of the look, so no timer is needed and even a read may change the data. A boss
 * goes from closed to open by openRaid, then to killed by strike or to fled by bossOf. Damage and
 * notices gather on the boss itself and are lost with the next day's reset.
 */
#include "base/awards.h"
#include "base/strikes.h"
#include "features/allianceWorld.h"

// The alliance's raid bosses: opened for a day, struck by the members' servants, killed or fled by 23:30.
namespace tavorin::server::alliance {
namespace {

// Stored in the alliance and sent to the client as numbers, so the values must not be reordered.
constexpr int closed = 0, open = 1, killed = 2, fled = 3;

// Offsets from the start of the day, compared with call.now % day. Both opening limits are
// inclusive, so a boss opened at exactly 23:00 has half an hour before it flees.
constexpr Time opensFrom = hour;
constexpr Time opensUntil = 23 * hour;
constexpr Time fleesAt = 23 * hour + 30 * minute;
constexpr std::size_t keptNotices = 30;

const Json& bossTable(const Call& call) {
    return call.table("allianceBoss");
}

/// The boss of that level as it stands now: a boss of an earlier day is closed again, and one still open at 23:30 has
/// fled.
Json& bossOf(Call& call, Json& alliance, int level) {
    Json& boss = alliance.edit("bosses").edit(std::to_string(level));
    if (!boss.isObject() || boss.amount("day") != startOfDay(call.now)) {
        // The whole object is replaced, so yesterday's killer, notices and damage go too. This
        // also creates a boss that has never been looked at.
        boss = Json::object(
            {{"state", closed}, {"day", startOfDay(call.now)}, {"blood", bossTable(call)[level].amount("maxBlood")}});
    }
    if (boss.integer("state") == open && call.now % day >= fleesAt) {
        // Changing the state keeps the flight from being logged again at the next look.
        boss.set("state", fled);
        addLog(call, alliance, 9, Json::array({bossTable(call)[level].integer("bossLV")}));
    }
    return boss;
}

Json bossRow(int level, const Json& boss) {
    return Json::array({level, boss.integer("state"), boss.amount("blood"), 0, 0, boss.text("killer")});
}

// Here bossLV is the row number in the table, from 1 to its size, whereas openRaid compares the
// same request field with the row's own bossLV.
int requireLevel(Call& call) {
    const int level = call.request.integer("bossLV");
    require(level >= 1 && level <= bossTable(call).size(), "副本不存在");
    return level;
}

Json raidList(Call& call) {
    Json& alliance = ownAlliance(call);
    Json rows = Json::array();
    for (int level = 1; level <= bossTable(call).size(); ++level)
        rows.push(bossRow(level, bossOf(call, alliance, level)));
    return Json::object({{"boss", rows}, {"servant", strikeRows(call, StrikeFight::allianceBoss)}});
}

// A boss can be opened once a day, since only bossOf's reset brings it back to closed. The checks
// on time, level and state come before any payment.
Json openRaid(Call& call) {
    const Time clock = call.now % day;
    require(clock >= opensFrom && clock <= opensUntil, "副本BOSS休息，請在1點后開啟！");
    Json& alliance = ownAlliance(call);
    const int position = ownPosition(call);
    // The request names the boss by its level; the rows are found by it.
    int level = 0;
    // If the second row has a bossLV of 40, a request for 40 gives level 2. Rows start at 1, so 0
    // is free to mean that nothing matched.
    for (int row = 1; row <= bossTable(call).size(); ++row) {
        if (bossTable(call)[row].integer("bossLV") == call.request.integer("bossLV")) level = row;
    }
    require(level > 0, "副本不存在");
    const Json& config = bossTable(call)[level];
    require(config.integer("openLV") <= alliance.integer("lv", 1), "聯盟等級不足");
    Json& boss = bossOf(call, alliance, level);
    require(boss.integer("state") == closed, "該副本今日已開啟");
    const bool isWealth = call.request.integer("openType") == 1;
    // An openType of 1 spends the alliance's wealth, which only the leader and deputies may do.
    // Any other value spends the caller's own gold, and is open to everyone above a plain member.
    if (isWealth) {
        requirePosition(call, position == leader || position == deputy);
        require(alliance.amount("wealth") >= config.amount("wealth"), "費用不足");
        increase(alliance, "wealth", -config.amount("wealth"));
    } else {
        requirePosition(call, position != member);
        take(call, AwardTuple::of(PlayerValue::gold, config.amount("gold")));
    }
    boss.set("state", open);
    boss.set("blood", config.amount("maxBlood"));
    addLog(call, alliance, 7, Json::array({call.role["nickName"], isWealth ? 1 : 2, config.integer("bossLV")}));
    return Json::object({{"notice", logOf(alliance, 5)}});
}

Json enterRaid(Call& call) {
    const int level = requireLevel(call);
    Json& boss = bossOf(call, ownAlliance(call), level);
    return Json::object(
        {{"boss", bossRow(level, boss)}, {"firstNotice", boss["notices"].isArray() ? boss["notices"] : Json::array()}});
}

// Against a boss that isn't open no strike is spent, and the reply keeps its shape with zeros in
// "my". That covers a client that still shows a boss which has just been killed or has fled.
Json strike(Call& call) {
    const int level = requireLevel(call);
    Json& alliance = ownAlliance(call);
    Json& boss = bossOf(call, alliance, level);
    const Json& config = bossTable(call)[level];
    Json my = Json::array({0, 0, 0, Json::array()});
    if (boss.integer("state") == open) {
        const int servantID = call.request.integer("servantID");
        const Amount damage = spendStrike(call, StrikeFight::allianceBoss, servantID);
        // A strike of 300,000 earns 10 + 3 = 13, and even the weakest earns 10.
        const Amount contribution = 10 + damage / 100'000;
        // Held at 0 because the kill is recognised by blood == 0: a strike of 80,000 on 50,000
        // blood leaves 0, not -30,000. The ranking and the contribution still count the full
        // 80,000.
        const Amount blood = std::max<Amount>(boss.amount("blood") - damage, 0);
        boss.set("blood", blood);
        Json& notices = boss.edit("notices");
        if (!notices.isArray()) notices = Json::array();
        Json::Array& list = notices.editElements();
        // The newest notice goes in front, so the resize below cuts off the oldest.
        list.insert(list.begin(), Json::array({0, call.role["nickName"], servantID, 0, damage, logTime(call.now)}));
        if (list.size() > keptNotices) list.resize(keptNotices);
        // Keyed by the user ID as text, which damageRank turns back into a number. Damage and
        // contribution add up over the day's strikes, while the name is refreshed with each one.
        Json& ranked = boss.edit("damage").edit(call.role.text("userID"));
        ranked.set("nickName", call.role["nickName"]);
        increase(ranked, "damage", damage);
        increase(ranked, "contribution", contribution);
        giveInAlliance(call, {AwardTuple::of(PlayerValue::allianceContribution, contribution)});
        my = Json::array({0, damage, contribution, Json::array()});
        // Reached once per opened boss, because the killed state keeps later strikes out of the
        // block above. The killer gets the prop and the alliance the experience.
        if (blood == 0) {
            const AwardTuple award = AwardTuple::prop(71);
            boss.set("state", killed);
            boss.set("killer", call.role["nickName"]);
            give(call, award);
            giveInAlliance(call, {AwardTuple::of(PlayerValue::allianceExp, config.amount("exp"))});
            for (Json& member : alliance.edit("members").editElements())
                increase(member, "contributionAll", config.amount("contribution"));
            my = Json::array({1, damage, contribution, toJson(award)});
            addLog(call, alliance, 8, Json::array({call.role["nickName"], config.integer("bossLV"), toJson(award)}));
        }
    }
    return Json::object({{"boss", bossRow(level, boss)},
                         {"firstNotice", boss["notices"].isArray() ? boss["notices"] : Json::array()},
                         {"my", my},
                         {"notice", logOf(alliance, 5)}});
}

// Sorts pointers to the stored rows, highest damage first, so the boss must not be changed before
// the reply is built. The sort is stable: players with equal damage keep the order in which the
// stored object lists them.
Json damageRank(Call& call) {
    const int level = requireLevel(call);
    const Json& boss = bossOf(call, ownAlliance(call), level);
    std::vector<std::pair<std::string, const Json*>> rows;
    if (boss["damage"].isObject()) {
        for (const auto& [userID, row] : boss["damage"].members()) rows.emplace_back(userID, &row);
    }
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row.second->amount("damage"); });
    Json list = Json::array();
    for (const auto& [userID, row] : rows) {
        list.push(Json::array(
            {std::stoll(userID), row->text("nickName"), row->amount("damage"), row->amount("contribution")}));
    }
    return Json::object({{"damage", list}});
}

Json strikeNotices(Call& call) {
    const int level = requireLevel(call);
    const Json& boss = bossOf(call, ownAlliance(call), level);
    // A boss that nobody has struck since its reset has no notices yet, and the client gets an
    // empty list instead.
    return Json::object({{"bossNotice", boss["notices"].isArray() ? boss["notices"] : Json::array()}});
}

const Feature feature({.commands = {{"180500", raidList},
                                    {"180501", openRaid},
                                    {"180502", enterRaid},
                                    {"180503", damageRank},
                                    {"180504", strikeNotices},
                                    {"180505", strike}}});

}  // namespace
}  // namespace tavorin::server::alliance
