/*
 * Brings players into alliances and runs the daily business of the hall. The area holds the list
 * of alliances, the role the caller's side of it: leaving time, open applications and one-time
 * flags. Founding, random joining, an accepted application and admission on entry end in the same
 * two steps, join and then addLog, and are answered through enterReply. An application that has to
 * wait is written on both sides, and a later enter can turn it into membership.
 */
#include "base/awards.h"
#include "base/players.h"
#include "engine/core/utf8.h"
#include "features/allianceWorld.h"

// Joining, founding and looking up alliances; the hall's log, donations and the rank.
namespace tavorin::server::alliance {
namespace {

constexpr std::size_t stripLog = 5;
constexpr Time admissionDelay = minute;

Json infoRow(Call& call) {
    // fightHint, used below, may turn the fight cycle, so building this row can change the area's
    // data.
    const Json& alliance = ownAlliance(call);
    const Json& member = ownMember(call);
    const Json& own = call.role["alliance"];
    return Json::array({alliance.integer("isRandom"), alliance["notice"], member.integer("position"),
                        member.amount("contribution"), member.amount("contributionAll"), buildIDOf(call, member),
                        fightHint(call), own.integer("isGetFightAward", 1), claimableTiers(call)});
}

/// What the hall needs: the reply of the entry, and of every command that joins or founds.
Json enterReply(Call& call) {
    Json reply = Json::object({{"base", baseInfo(call)}});
    // The rows below read the caller's own alliance, so a role without one leaves here with "base"
    // alone.
    if (allianceIDOf(call.role) == 0) return reply;
    Json& alliance = ownAlliance(call);
    reply.set("info", infoRow(call));
    reply.set("aBase", baseRow(call, alliance));
    reply.set("exchange",
              call.role["alliance"]["exchange"].isArray() ? call.role["alliance"]["exchange"] : Json::array());
    reply.set("notice", logOf(alliance, stripLog));
    return reply;
}

/// A computer's alliance takes a waiting application once a minute has passed and the player is free to join.
bool admitWaiting(Call& call) {
    if (allianceIDOf(call.role) != 0) return false;
    const Json& own = call.role["alliance"];
    // The waiting time after leaving an alliance holds here as it does in apply and joinAtRandom,
    // so an old application gives no way round it.
    if (call.now < own.amount("exitTime") + coolTimeOf(call)) return false;
    for (const Json& applied : own.list("applied")) {
        // An application may name an alliance that is gone by now; it is passed over, as are those
        // to alliances led by players.
        Json* alliance = findAlliance(call, applied.integer("allianceID"));
        if (!alliance || !alliance->flag("isComputer")) continue;
        // An application made at time t is taken from t plus one minute on; a younger one does not
        // stop the search through the rest.
        if (call.now - applied.amount("time") < admissionDelay) continue;
        join(call, *alliance, member);
        addLog(call, *alliance, 2, Json::array({call.role["nickName"]}));
        // The first application that qualifies ends the search, so one call admits the player to
        // one alliance at most.
        return true;
    }
    return false;
}

Json enter(Call& call) {
    // The area needs its alliances before admitWaiting looks them up.
    seedAlliances(call);
    const bool isAdmitted = admitWaiting(call) || call.role["alliance"].flag("isAdmitted");
    // The flag is erased whether or not it decided the line above, so the message of admission is
    // shown once.
    if (call.role["alliance"].has("isAdmitted")) call.role.edit("alliance").erase("isAdmitted");
    Json reply = enterReply(call);
    // The flag alone is not enough: the player may have no alliance any more by the time of this
    // entry.
    if (isAdmitted && allianceIDOf(call.role) != 0) reply.set("myMsg", Json::array({5}));
    if (call.role["alliance"].flag("isAssign") && allianceIDOf(call.role) != 0) reply.set("isAssign", 1);
    return reply;
}

bool isNameUsed(Call& call, std::string_view name) {
    // Seeding first makes the names of the seeded alliances count as used too.
    seedAlliances(call);
    return std::ranges::any_of(call.area["alliances"].elements(),
                               [&](const Json& alliance) { return alliance.text("name") == name; });
}

Json found(Call& call) {
    require(allianceIDOf(call.role) == 0, "大人已有聯盟");
    const std::string name = call.request.text("name");
    const std::string pwd = call.request.text("pwd");
    // The limit counts characters, not bytes: eight Chinese characters take 24 bytes in UTF-8 but
    // have length 8 and pass.
    const std::size_t length = utf8::decode(name).size();
    require(length > 0 && length <= 8, "聯盟名稱長度錯誤！");
    // The letter is taken as unsigned char because std::isalnum is undefined for negative values,
    // which the bytes of non-ASCII text can be.
    require(pwd.size() >= 6 && pwd.size() <= 15 &&
                std::ranges::all_of(pwd, [](unsigned char letter) { return std::isalnum(letter) != 0; }),
            "密碼格式錯誤！");
    require(!isNameUsed(call, name), "該聯盟名稱已被使用");
    // The price is taken after the checks above, so a refused name or password costs nothing.
    take(call, AwardTuple::of(PlayerValue::gold, baseInfo(call).amount(2)));
    Json alliance = Json::object({{"allianceID", newAllianceID(call)},
                                  {"name", name},
                                  {"lv", 1},
                                  {"exp", 0},
                                  {"wealth", 0},
                                  {"declaration", call.request["declaration"]},
                                  {"notice", ""},
                                  {"weiXin", call.request["weiXin"]},
                                  {"qq", call.request["qq"]},
                                  {"isRandom", call.request.integer("isRandom")},
                                  {"applications", Json::array()},
                                  {"members", Json::array()}});
    setPassword(call, alliance);
    // Five of the area's players ask to join a new alliance at once.
    const std::vector<Player> players = computerPlayers(call.areaType);
    // These are zero-based positions 20 to 24 of the list, and at() throws if the area type has
    // fewer than 25 players.
    for (int index = 20; index < 25; ++index) alliance.edit("applications").push(players.at(index).userID);
    Json& alliances = call.area.edit("alliances");
    alliances.push(std::move(alliance));
    // The local object has been moved from, so join and addLog must work on the stored one,
    // fetched after the push because growing the list can move its elements.
    Json& created = alliances.editElements().back();
    join(call, created, leader);
    addLog(call, created, 0, Json::array({call.role["nickName"]}));
    return enterReply(call);
}

Json joinAtRandom(Call& call) {
    require(allianceIDOf(call.role) == 0, "大人已有聯盟");
    require(call.now >= call.role["alliance"].amount("exitTime") + coolTimeOf(call), "退出聯盟后無法加入聯盟");
    seedAlliances(call);
    // Takes the first alliance in stored order that is open to random joining and has room; no
    // dice are thrown.
    for (Json& alliance : call.area.edit("alliances").editElements()) {
        const Json& level = call.table("alliance")[alliance.integer("lv", 1)];
        // The level sets the number of places: with maxNum 20, an alliance of 19 still takes the
        // player and one of 20 is skipped.
        if (!alliance.flag("isRandom") || alliance["members"].size() >= level.integer("maxNum")) continue;
        join(call, alliance, member);
        addLog(call, alliance, 2, Json::array({call.role["nickName"]}));
        return enterReply(call);
    }
    // Finding no place is not refused; the player is still without an alliance, so the reply holds
    // "base" alone.
    return enterReply(call);
}

Json query(Call& call) {
    Json* alliance = findAlliance(call, call.request.integer("allianceID"));
    if (!alliance) return Json::object({{"alliance", Json::array()}, {"request", Json::array({0})}});
    // Whether the caller has applied is read from the role's own list, not from the alliance's
    // applications.
    const bool isApplied = std::ranges::any_of(call.role["alliance"].list("applied"), [&](const Json& applied) {
        return applied.integer("allianceID") == alliance->integer("allianceID");
    });
    return Json::object({{"alliance", baseRow(call, *alliance)}, {"request", Json::array({isApplied ? 1 : 0})}});
}

Json apply(Call& call) {
    require(allianceIDOf(call.role) == 0, "大人已有聯盟");
    require(call.now >= call.role["alliance"].amount("exitTime") + coolTimeOf(call), "退出聯盟后無法加入聯盟");
    Json* alliance = findAlliance(call, call.request.integer("allianceID"));
    require(alliance != nullptr, "聯盟不存在");
    const Json& level = call.table("alliance")[alliance->integer("lv", 1)];
    require((*alliance)["members"].size() < level.integer("maxNum"), "聯盟人數已滿，無法申請");
    // These alliances take the player at once; with others the application stays open until it is
    // dealt with.
    if (alliance->flag("isRandom") || alliance->flag("admitsAtOnce")) {
        join(call, *alliance, member);
        addLog(call, *alliance, 2, Json::array({call.role["nickName"]}));
        return enterReply(call);
    }
    Json& applied = call.role.edit("alliance").edit("applied");
    // Both lists are written under this one check, so applying twice neither adds a second entry
    // nor restarts the time that admitWaiting measures.
    if (!findRow(applied, "allianceID", (*alliance)["allianceID"])) {
        applied.push(Json::object({{"allianceID", (*alliance)["allianceID"]}, {"time", call.now}}));
        alliance->edit("applications").push(call.role["userID"]);
    }
    Json reply = enterReply(call);
    // enterReply leaves "info" out for a player without an alliance; the empty list is set here
    // for an application that waits.
    reply.set("info", Json::array());
    return reply;
}

Json build(Call& call) {
    Json& member = ownMember(call);
    // An ID of 0 means nothing was built today, which is why valid buildIDs start at 1.
    require(buildIDOf(call, member) == 0, "今日已建設");
    const int buildID = call.request.integer("buildID");
    const Json& table = call.table("allianceBuild");
    // The ID comes from the client and is used as a table index next, so its range is checked
    // first.
    require(buildID >= 1 && buildID <= table.size(), "建設不存在");
    const Json& row = table[buildID];
    take(call, parseAward(row["costFormat"]));
    markBuild(call, member, buildID);
    giveInAlliance(call, parseAwards(row.list("rewardFormat")));
    Json& alliance = ownAlliance(call);
    addLog(call, alliance, 1, Json::array({call.role["nickName"], buildID}));
    return Json::object({{"notice", logOf(alliance, stripLog)}});
}

Json fullLog(Call& call) {
    return Json::object({{"noticeAll", logOf(ownAlliance(call), 50)}});
}

Json rank(Call& call) {
    seedAlliances(call);
    std::vector<const Json*> alliances;
    for (const Json& alliance : call.area["alliances"].elements()) alliances.push_back(&alliance);
    std::vector<std::pair<const Json*, Json>> rows;
    // One finder serves the rows of the whole list instead of a new one for each alliance.
    const PlayerFinder players(call);
    for (const Json* alliance : alliances) rows.emplace_back(alliance, baseRow(call, players, *alliance));
    // Sorts by column 8, highest first, and keeps stored order among equals: 300, 500, 300 become
    // second, first, third.
    std::ranges::stable_sort(rows, std::greater(), [](const auto& row) { return row.second.amount(8); });
    Json list = Json::array();
    int place = 0;
    for (int index = 1; const auto& [alliance, base] : rows) {
        list.push(Json::array({base[2], base[8], base[3], base[1], 0, base[5], base[7]}));
        // The place counts from 1 and stays 0 for a caller whose alliance is not in the list.
        if (base.integer(1) == allianceIDOf(call.role)) place = index;
        ++index;
    }
    Json applied = Json::array();
    for (const Json& row : call.role["alliance"].list("applied")) applied.push(row["allianceID"]);
    return Json::object({{"alliance", list},
                         {"rank", Json::array({place, Json::array({"", 0})})},
                         {"warRank", Json::array()},
                         {"request", applied}});
}

Json card(Call& call) {
    const int wanted = call.request.integer("allianceID");
    // A request for 0 means the caller's own alliance.
    Json* alliance = findAlliance(call, wanted == 0 ? allianceIDOf(call.role) : wanted);
    if (!alliance) return Json::object({{"alliance", Json::array()}, {"member", Json::array()}});
    Json members = Json::array();
    for (const Json& member : alliance->list("members")) {
        members.push(Json::array({member["userID"], nickNameOf(call, member.integer("userID")), member["position"]}));
    }
    return Json::object({{"alliance", baseRow(call, *alliance)}, {"member", members}});
}

/// Every reply tells the client where the player stands, and a member's the alliance's record.
void stamp(Call& call, Json& reply) {
    // A command may end without a role or with a reply that is no object; neither can be stamped.
    if (!call.role.isObject() || !reply.isObject()) return;
    reply.set("uBase", Json::array({allianceIDOf(call.role), call.role["alliance"].integer("position")}));
    const std::string cmd = call.request.text("cmd");
    // A reply that already has "aBase", such as a member's enterReply, keeps it. By prefix,
    // "180104" qualifies and "181000" does not.
    if (cmd.starts_with("18") && !cmd.starts_with("1810") && !reply.has("aBase")) addBase(call, reply);
}

const Feature feature({.commands = {{"180000", enter},
                                    {"180100", found, passwordToSet},
                                    {"180101", joinAtRandom},
                                    {"180102", query},
                                    {"180103", apply},
                                    {"180104", build},
                                    {"180105", fullLog},
                                    {"180800", rank},
                                    {"180801", card}},
                       .afterCommand = stamp});

}  // namespace
}  // namespace tavorin::server::alliance
