/*
 * Answers the alliance commands that the feature table at the end maps from numeric codes to
 * handlers. Apart from the member list and the shop, each handler first settles whether the
 * caller's position allows the request, then edits the alliance's Json in place through the
 * reference from ownAlliance. Checks come before payments and changes, because a failed require
 * ends the call at that point. Most changes add a log row and reply with the end of that log.
 * Handing over the leadership spans several commands: the candidates are listed, the transfer
 * marks the heir with isAssign, and setting a new password clears the mark.
 */
#include "base/awards.h"
#include "base/players.h"
#include "engine/core/utf8.h"
#include "features/allianceWorld.h"

// What the leader and deputies do: applications, information, the name, the leadership, positions; and the shop.
namespace tavorin::server::alliance {
namespace {

constexpr std::size_t stripLog = 5;
// Paid from the alliance's wealth, not by the leader. The candidates reply also sends it, so the
// client shows the same price that transfer charges.
constexpr Amount transferPrice = 100;
// The longest absence, in days, that still lets a deputy take over. candidates accepts up to and
// including seven days and transfer refuses only beyond that, so the two agree at the boundary.
constexpr int transferDays = 7;

Json withLog(const Json& alliance) {
    return Json::object({{"notice", logOf(alliance, stripLog)}});
}

// Gives the condition only; callers pass it to requirePosition, which does the refusing.
bool canManage(Call& call) {
    const int position = ownPosition(call);
    return position == leader || position == deputy;
}

// Applicants whose player can't be found are left out of the reply but stay in the stored list.
// The client reads the columns by place, so the constant 0 must keep its slot.
Json applications(Call& call) {
    requirePosition(call, canManage(call));
    Json rows = Json::array();
    for (const Json& userID : ownAlliance(call).list("applications")) {
        const std::optional<Player> player = findPlayer(call, userID.asInteger());
        if (!player) continue;
        rows.push(Json::array({player->userID, player->nickName, player->attributes.total(), player->vipLV,
                               player->officeLV, player->honorID, 0, player->figureID}));
    }
    return Json::object({{"request", rows}});
}

// Both checks run before join changes anything. With a maxNum of 20, an alliance of 19 takes one
// more and an alliance of 20 refuses.
void admit(Call& call, Json& alliance, int userID) {
    const Json& level = call.table("alliance")[alliance.integer("lv", 1)];
    require(alliance["members"].size() < level.integer("maxNum"), "聯盟人數已滿");
    const Json* role = roleOf(call, userID);
    // A player without a role is judged by the alliance name alone; where there is a role, its
    // alliance ID must also be 0.
    require(allianceNameOf(call, userID).empty() && (!role || allianceIDOf(*role) == 0), "該玩家已加入其他聯盟");
    join(call, alliance, userID, member);
    // The player learns of it at the next look at the alliance.
    if (Json* admitted = roleOf(call, userID)) admitted->edit("alliance").set("isAdmitted", 1);
    addLog(call, alliance, 2, Json::array({nickNameOf(call, userID)}));
}

// An opType of 3 empties the whole list and needs no user. Otherwise the named application is
// removed, and only opType 1 goes on to admit the player, so any other value is a plain rejection.
Json answerApplication(Call& call) {
    requirePosition(call, canManage(call));
    Json& alliance = ownAlliance(call);
    Json::Array& waiting = alliance.edit("applications").editElements();
    const int opType = call.request.integer("opType");
    if (opType == 3) {
        waiting.clear();
        return withLog(alliance);
    }
    const int userID = userIDIn(call.request, "requestUserID");
    const auto found = std::ranges::find_if(waiting, [&](const Json& id) { return id.asInteger() == userID; });
    // The end iterator must not reach erase, so an application that another manager has already
    // answered is refused here.
    require(found != waiting.end(), "該玩家已不在申請列表");
    waiting.erase(found);
    if (opType == 1) admit(call, alliance, userID);
    return withLog(alliance);
}

Json toggleRandom(Call& call) {
    requirePosition(call, canManage(call));
    Json& alliance = ownAlliance(call);
    const bool isRandom = !alliance.flag("isRandom");
    alliance.set("isRandom", isRandom ? 1 : 0);
    // The log row carries the new setting as text, while the alliance itself stores it as a
    // number.
    addLog(call, alliance, 11, Json::array({call.role["nickName"], isRandom ? "1" : "0"}));
    return withLog(alliance);
}

// Counts decoded characters rather than bytes: a Chinese character takes three bytes in UTF-8 but
// counts once, so a notice of 40 of them passes.
void requireLength(std::string_view text, std::size_t longest, std::string_view refusal) {
    require(utf8::decode(text).size() <= longest, refusal);
}

Json changeInfo(Call& call) {
    requirePosition(call, canManage(call));
    const Json& request = call.request;
    requireLength(request.text("weiXin"), 15, "微信格式過長！");
    requireLength(request.text("qq"), 15, "QQ格式過長！");
    requireLength(request.text("notice"), 40, "對內公告超過40個字符！");
    requireLength(request.text("declaration"), 40, "對外宣言超過40個字符！");
    Json& alliance = ownAlliance(call);
    // Compared before the loop below overwrites the old notice; afterwards the two would always be
    // equal and the change would never be logged.
    const bool isNewNotice = alliance.text("notice") != request.text("notice");
    for (const char* field : {"weiXin", "qq", "notice", "declaration"}) alliance.set(field, request[field]);
    if (isNewNotice) addLog(call, alliance, 6, Json::array({call.role["nickName"]}));
    return withLog(alliance);
}

Json rename(Call& call) {
    requirePosition(call, canManage(call));
    const std::string name = call.request.text("name");
    const std::size_t length = utf8::decode(name).size();
    require(length > 0 && length <= 8, "聯盟名稱長度錯誤！");
    Json& alliance = ownAlliance(call);
    require(alliance.text("name") != name, "請輸入不同的聯盟名");
    // The price is the third entry of the base information. Payment follows the checks on length
    // and sameness, so a name refused by them costs nothing.
    take(call, AwardTuple::of(PlayerValue::gold, baseInfo(call).amount(3)));
    alliance.set("name", name);
    addLog(call, alliance, 10, Json::array({call.role["nickName"], 0, name}));
    return withLog(alliance);
}

Json disbandOwn(Call& call) {
    requirePosition(call, ownPosition(call) == leader);
    Json& alliance = ownAlliance(call);
    require(isPassword(call, alliance), "密碼錯誤");
    // Copied out before leave, because the caller's link to the alliance is gone by the time
    // disband needs the ID.
    const int allianceID = alliance.integer("allianceID");
    leave(call);
    alliance::disband(call, allianceID);
    call.role.edit("alliance").erase("isAssign");
    return Json::object({{"base", baseInfo(call)}});
}

// Lists the deputies only, since transfer accepts nobody else. Each row is cut from memberRow
// without its seventh column, and ends with 1 if the deputy was seen recently enough to take over,
// else 0.
Json candidates(Call& call) {
    requirePosition(call, ownPosition(call) == leader);
    Json rows = Json::array();
    const Json& alliance = ownAlliance(call);
    const PlayerFinder players(call);
    for (const Json& member : alliance.list("members")) {
        if (member.integer("position") != deputy) continue;
        const Json row = memberRow(call, players, member);
        const bool isRecent = call.now - member.amount("loginTime") <= transferDays * day;
        rows.push(Json::array(
            {row[1], row[2], row[3], row[4], row[5], row[6], row[8], row[9], row[10], row[11], isRecent ? 1 : 0}));
    }
    return Json::object({{"admins", rows}, {"attach", Json::array({transferPrice, transferDays})}});
}

// A wrong password is an ordinary reply with 0 and a message, not a refusal, so the client can
// show it in the password dialogue.
Json verifyPassword(Call& call) {
    requirePosition(call, ownPosition(call) == leader);
    const bool isRight = isPassword(call, ownAlliance(call));
    return Json::object({{"pwdMsg", Json::array({isRight ? 1 : 0, isRight ? "" : "密碼錯誤"})}});
}

// Swaps the leader and one deputy. Failures after the position check come back as an assignState
// of 0 with the reason; success is 1 with an empty reason. All of these checks stand before the
// wealth is taken, so a refused transfer changes nothing.
Json transfer(Call& call) {
    requirePosition(call, ownPosition(call) == leader);
    Json& alliance = ownAlliance(call);
    const auto refused = [](std::string_view why) { return Json::object({{"assignState", Json::array({0, why})}}); };
    if (!isPassword(call, alliance)) return refused("密碼錯誤");
    Json* target = findMember(alliance, userIDIn(call.request, "goalUserID"));
    if (!target || target->integer("position") != deputy) return refused("該玩家不是副盟主");
    if (call.now - target->amount("loginTime") > transferDays * day) return refused("該副盟主近期未登錄");
    if (alliance.amount("wealth") < transferPrice) return refused("聯盟財富不足");
    increase(alliance, "wealth", -transferPrice);
    setPosition(call, *target, leader);
    // The old leader steps down to deputy in the same call, so the alliance doesn't end up with
    // two leaders.
    setPosition(call, ownMember(call), deputy);
    // The mark stays on the new leader's role until resetPassword or disbandOwn erases it. Without
    // a role to mark, the transfer still goes through.
    if (Json* heir = roleOf(call, target->integer("userID"))) heir->edit("alliance").set("isAssign", 1);
    addLog(call, alliance, 14, Json::array({call.role["nickName"], nickNameOf(call, target->integer("userID"))}));
    Json reply = withLog(alliance);
    reply.set("assignState", Json::array({1, ""}));
    return reply;
}

Json resetPassword(Call& call) {
    requirePosition(call, ownPosition(call) == leader);
    const std::string pwd = call.request.text("pwd");
    // Six to fifteen letters or digits, counted in bytes: "abc12" is too short. The unsigned char
    // matters because isalnum is undefined for negative values, which bytes above 127 could give
    // as plain char.
    const bool isWellFormed = pwd.size() >= 6 && pwd.size() <= 15 &&
                              std::ranges::all_of(pwd, [](unsigned char letter) { return std::isalnum(letter) != 0; });
    if (!isWellFormed) return Json::object({{"pwdMsg", Json::array({0, "密碼格式錯誤！"})}});
    setPassword(call, ownAlliance(call));
    call.role.edit("alliance").erase("isAssign");
    return Json::object({{"pwdMsg", Json::array({1, ""})}});
}

Json members(Call& call) {
    // This stamp is what candidates and transfer measure, so a deputy who opens the member list
    // counts as recently seen.
    ownMember(call).set("loginTime", call.now);
    Json rows = Json::array();
    const Json& alliance = ownAlliance(call);
    const PlayerFinder players(call);
    for (const Json& member : alliance.list("members")) rows.push(memberRow(call, players, member));
    return Json::object({{"member", rows}});
}

// A larger number is a lower post. Both the new post and the target's present one must be strictly
// below the caller's, so a deputy can neither name nor move another deputy, and a leader can't
// name a second leader here.
Json appoint(Call& call) {
    requirePosition(call, canManage(call));
    const int own = ownPosition(call);
    const int position = call.request.integer("position");
    require(position > own && position <= member, "您沒有此權限");
    Json& alliance = ownAlliance(call);
    Json* found = findMember(alliance, userIDIn(call.request, "goalUserID"));
    require(found != nullptr, "該玩家不在聯盟");
    Json& target = *found;
    const int was = target.integer("position");
    require(was > own, "您沒有此權限");
    // Besides refusing a pointless change, this keeps the target out of the counts below: with a
    // deputyNum of 2, one existing deputy leaves room and two do not.
    require(was != position, "已是該職位");
    const Json& level = call.table("alliance")[alliance.integer("lv", 1)];
    const auto count = [&](int wanted) {
        return std::ranges::count_if(alliance.list("members"),
                                     [&](const Json& row) { return row.integer("position") == wanted; });
    };
    if (position == deputy) require(count(deputy) < level.integer("deputyNum"), "副盟主已滿");
    if (position == elite) require(count(elite) < level.integer("eliteNum"), "精英已滿");
    // The fifth entry of the base information holds a row for each post. The threshold is that of
    // the new post, so it applies when moving someone down as well as up.
    const Amount needed = baseInfo(call)[5][position].amount(2);
    require(target.amount("contributionAll") >= needed, "被變更者個人貢獻不足");
    setPosition(call, target, static_cast<Position>(position));
    addLog(call, alliance, 5,
           Json::array({nickNameOf(call, target.integer("userID")), position, call.role["nickName"], own}));
    return withLog(alliance);
}

// The strict comparison protects equals and superiors, and also stops callers from expelling
// themselves. The target pointer leads into the member list, so it must not be used once
// dropMember has run.
Json expel(Call& call) {
    requirePosition(call, canManage(call));
    Json& alliance = ownAlliance(call);
    const int userID = userIDIn(call.request, "goalUserID");
    const Json* target = findMember(alliance, userID);
    require(target != nullptr, "該玩家不在聯盟");
    require(target->integer("position") > ownPosition(call), "您沒有此權限");
    const std::string name = nickNameOf(call, userID);
    dropMember(call, alliance, userID);
    addLog(call, alliance, 4, Json::array({call.role["nickName"], 0, name}));
    return withLog(alliance);
}

Json quit(Call& call) {
    // A leader has to transfer the leadership or disband the alliance instead.
    requirePosition(call, ownPosition(call) != leader);
    Json& alliance = ownAlliance(call);
    // Logged before leave, while the caller still belongs to the alliance.
    addLog(call, alliance, 3, Json::array({call.role["nickName"]}));
    leave(call);
    return Json::object({{"base", baseInfo(call)}});
}

// Open to every position. If two table rows share an exchangeID, the later one counts. The goods'
// level must equal the alliance's, so a higher alliance can't buy the goods of a lower level.
Json exchange(Call& call) {
    const int exchangeID = call.request.integer("exchangeID");
    const Json* row = nullptr;
    for (const Json& candidate : call.table("allianceExchange").elements()) {
        if (candidate.integer("exchangeID") == exchangeID) row = &candidate;
    }
    require(row != nullptr, "商品不存在");
    require(row->integer("lv") == ownAlliance(call).integer("lv", 1), "聯盟等級不符");
    Json& counts = call.role.edit("alliance").edit("exchange");
    if (!counts.isArray()) counts = Json::array();
    // Rows are [exchangeID, times bought] and columns count from 1, so integer(2) is the number
    // bought. With a limitTimes of 3, a count of 2 still passes and becomes 3; the next attempt is
    // refused.
    Json* bought = findRow(counts, 1, exchangeID);
    require(!bought || bought->integer(2) < row->integer("limitTimes"), "已無可兌換次數！");
    Json& member = ownMember(call);
    require(member.amount("contribution") >= row->amount("contribution"), "貢獻值不足");
    // Only the spendable contribution drops. contributionAll, which appoint measures, is left
    // alone, so shopping doesn't cost anyone a post.
    increase(member, "contribution", -row->amount("contribution"));
    bought ? void(bought->set(2, bought->integer(2) + 1)) : void(counts.push(Json::array({exchangeID, 1})));
    give(call, parseAward((*row)["rewardFormat"]));
    return {};
}

// The handlers that call isPassword are registered with passwordToCheck, and the one that calls
// setPassword with passwordToSet.
const Feature feature({.commands = {{"180200", applications},
                                    {"180201", answerApplication},
                                    {"180202", toggleRandom},
                                    {"180203", changeInfo},
                                    {"180204", rename},
                                    {"180205", disbandOwn, passwordToCheck},
                                    {"180206", candidates},
                                    {"180207", transfer, passwordToCheck},
                                    {"180208", verifyPassword, passwordToCheck},
                                    {"180209", resetPassword, passwordToSet},
                                    {"180300", members},
                                    {"180301", appoint},
                                    {"180302", expel},
                                    {"180303", quit},
                                    {"180400", exchange}}});

}  // namespace
}  // namespace tavorin::server::alliance
