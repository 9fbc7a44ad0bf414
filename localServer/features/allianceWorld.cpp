/*
 * Keeps an area's alliances and their members consistent while players join, rise, quit and
 * disband. A membership is written twice, as a row in the alliance's "members" and as id and
 * position in the role's "alliance", so join, setPosition and dropMember change both sides; a
 * computer-made player has the row only. Lookups go through findAlliance, which seeds the area
 * first, and ownAlliance and ownMember turn a missing result into a refusal. Contribution is
 * counted in the member row during a membership and is carried back to the role when it ends.
 */
#include "features/allianceWorld.h"

#include <fmt/format.h>

#include "base/awards.h"
#include "base/household.h"
#include "base/players.h"
#include "engine/crypto/crypto.h"

namespace tavorin::server::alliance {
namespace {

constexpr std::size_t keptLog = 50;
// Applies only to a role that has no "allianceCoolTime" of its own; see coolTimeOf.
constexpr Time defaultCoolTime = 3 * hour;
constexpr Amount createCost = 500;
constexpr Amount renameCost = 200;

/// By position, the least total contribution of an appointment.
const Json appointmentRules =
    Json::array({Json::array({1, 0}), Json::array({2, 2000}), Json::array({3, 500}), Json::array({4, 0})});

// The row starts without a "buildDay"; markBuild adds it with the first donation.
Json newMember(int userID, Position position, Time now, Amount contribution = 0, Amount contributionAll = 0) {
    return Json::object({{"userID", userID},
                         {"position", static_cast<int>(position)},
                         {"contribution", contribution},
                         {"contributionAll", contributionAll},
                         {"buildID", 0},
                         {"loginTime", now}});
}

// Levels outside the table yield an empty row instead of a failing lookup, which is how addExp
// notices that there is no higher level. The row is static so that the returned reference stays
// valid.
const Json& levelRow(const Call& call, int lv) {
    static const Json none = Json::object();
    const Json& table = call.table("alliance");
    return lv >= 1 && lv <= table.size() ? table[lv] : none;
}

}  // namespace

// Operators of equal rank run from left to right, so the first value is (time % day) / hour. 29109
// seconds into a day gives 8 hours, 5 minutes and 9 seconds, "08:05:09".
std::string logTime(Time time) {
    return fmt::format("{:02}:{:02}:{:02}", time % day / hour, time % hour / minute, time % minute);
}

int allianceIDOf(const Json& role) {
    return role["alliance"].integer("allianceID");
}

int userIDIn(const Json& request, Json::Field field) {
    return request[field].asInteger();
}

// The caller is answered from call.role before the area's roles are searched, so that changes land
// in the record this command is working on.
Json* roleOf(Call& call, int userID) {
    if (call.role.integer("userID") == userID) return &call.role;
    if (!call.area["roles"].isObject()) return nullptr;
    for (auto& [account, role] : call.area.edit("roles").editMembers()) {
        if (role.has("userID") && role.integer("userID") == userID) return &role;
    }
    return nullptr;
}

// The result points into the member list, so it must not be used after a row has been added or
// erased.
Json* findMember(Json& alliance, int userID) {
    if (!alliance["members"].isArray()) return nullptr;
    for (Json& member : alliance.edit("members").editElements()) {
        if (member.integer("userID") == userID) return &member;
    }
    return nullptr;
}

// Seeding comes first so that the computer's alliances exist whichever command looks first.
Json* findAlliance(Call& call, int allianceID) {
    seedAlliances(call);
    return findRow(call.area.edit("alliances"), "allianceID", allianceID);
}

Json& ownAlliance(Call& call) {
    Json* alliance = findAlliance(call, allianceIDOf(call.role));
    require(alliance != nullptr, "大人尚未加入聯盟");
    return *alliance;
}

// Refuses in two cases with the same words: the role names no existing alliance, or the alliance
// it names has no row for the player.
Json& ownMember(Call& call) {
    Json* member = findMember(ownAlliance(call), call.role.integer("userID"));
    require(member != nullptr, "大人尚未加入聯盟");
    return *member;
}

int ownPosition(Call& call) {
    return ownMember(call).integer("position");
}

// The condition is worked out by the calling command; this only keeps the wording of the refusal
// in one place.
void requirePosition(Call&, bool allowed) {
    require(allowed, "您沒有此權限");
}

std::string nickNameOf(Call& call, int userID) {
    if (userID == call.role.integer("userID")) return call.role.text("nickName");
    if (const auto player = findPlayer(call, userID)) return player->nickName;
    return "";
}

// Searches the member rows and not the roles, so it also finds computer-made players, who have no
// role.
std::string allianceNameOf(Call& call, int userID) {
    seedAlliances(call);
    for (const Json& alliance : call.area["alliances"].elements()) {
        for (const Json& member : alliance.list("members")) {
            if (member.integer("userID") == userID) return alliance.text("name");
        }
    }
    return "";
}

// The caller is built from call.role, anyone else comes from the finder. A player that cannot be
// found still gets a row, with the id and default values. Places count from 1, and baseRow reads
// the 2nd (nickname) and the 3rd (attribute total), so the order here must not change alone.
Json memberRow(Call& call, const PlayerFinder& players, const Json& member) {
    const int userID = member.integer("userID");
    const bool isSelf = userID == call.role.integer("userID");
    const std::optional<Player> player = isSelf ? std::optional(playerOf(call, call.role)) : players.find(userID);
    const Player shown = player.value_or(Player{.userID = userID});
    return Json::array({userID, shown.nickName, shown.attributes.total(), shown.officeLV, shown.honorID,
                        member["position"], buildIDOf(call, member), member["contribution"], member["contributionAll"],
                        member["loginTime"], shown.figureID});
}

// Nothing resets the mark at midnight. It is compared with the start of today, so yesterday's
// "buildDay" simply stops matching and the stored "buildID" is ignored.
int buildIDOf(const Call& call, const Json& member) {
    return member.amount("buildDay") == startOfDay(call.now) ? member.integer("buildID") : 0;
}

void markBuild(const Call& call, Json& member, int buildID) {
    member.set("buildID", buildID);
    member.set("buildDay", startOfDay(call.now));
}

Json baseRow(Call& call, const Json& alliance) {
    return baseRow(call, PlayerFinder(call), alliance);
}

// Influence is the sum of the members' attribute totals, worked out anew on each call, so one
// finder is shared by all the member rows.
Json baseRow(Call& call, const PlayerFinder& players, const Json& alliance) {
    Amount influence = 0;
    std::string leaderName;
    for (const Json& member : alliance.list("members")) {
        const Json row = memberRow(call, players, member);
        influence += row.amount(3);
        if (member.integer("position") == leader) leaderName = row.text(2);
    }
    const bool isBossOpen = alliance["bosses"].isObject() &&
                            std::ranges::any_of(alliance["bosses"].members(),
                                                [](const auto& boss) { return boss.second.integer("state") == 1; });
    return Json::array({alliance["allianceID"], alliance["name"], alliance.integer("lv", 1), alliance.amount("exp"),
                        leaderName, alliance.amount("wealth"), alliance["members"].size(), influence,
                        alliance["declaration"], alliance["notice"], alliance["weiXin"], alliance["qq"],
                        isBossOpen ? 1 : 0, alliance["applications"].size()});
}

// Leaves the reply as it is when the caller has no alliance, for instance just after quitting,
// where ownAlliance would refuse.
void addBase(Call& call, Json& reply) {
    Json* alliance = findAlliance(call, allianceIDOf(call.role));
    if (alliance) reply.set("aBase", baseRow(call, *alliance));
}

void addLog(Call& call, Json& alliance, int type, Json args) {
    Json::Array& log = alliance.edit("log").editElements();
    log.insert(log.begin(), Json::array({type, std::move(args), logTime(call.now)}));
    // The newest line is at the front, so shortening the list drops the oldest.
    if (log.size() > keptLog) log.resize(keptLog);
}

Json logOf(const Json& alliance, std::size_t count) {
    const Json::Array& log = alliance.list("log");
    // Capped at the log's length, as an iterator past the end would be invalid: asking for 10
    // lines of a log of 4 gives 4.
    return Json::Array(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(std::min(count, log.size())));
}

Time coolTimeOf(const Call& call) {
    return call.role.has("allianceCoolTime") ? call.role.amount("allianceCoolTime") : defaultCoolTime;
}

Json baseInfo(Call& call) {
    return Json::array(
        {call.role["alliance"].amount("exitTime"), createCost, renameCost, coolTimeOf(call), appointmentRules, 3});
}

// The contribution is taken from the role as dropMember left it: a player who quit with 800 has
// 400 on the role and starts here with 400. The alliance must be one of the area's own records,
// and the function does not check whether the player is already a member, so callers must.
void join(Call& call, Json& alliance, int userID, Position position) {
    Json* role = roleOf(call, userID);
    // A computer-made player who asks to join has served elsewhere before.
    const Json brought = role ? (*role)["alliance"] : Json::object({{"contribution", 1500}, {"contributionAll", 3000}});
    alliance.edit("members").push(
        newMember(userID, position, call.now, brought.amount("contribution"), brought.amount("contributionAll")));
    // Runs through every alliance, not just the joined one, so that no other leader can still
    // admit a player who has found a place.
    for (Json& each : call.area.edit("alliances").editElements()) {
        if (!each["applications"].isArray()) continue;
        std::erase_if(each.edit("applications").editElements(),
                      [&](const Json& applicant) { return applicant.asInteger() == userID; });
    }
    if (!role) return;
    Json& own = role->edit("alliance");
    own.set("allianceID", alliance["allianceID"]);
    own.set("position", static_cast<int>(position));
    // The role's own list of applications goes together with the rows erased above, as the two
    // describe the same requests.
    own.erase("applied");
}

void join(Call& call, Json& alliance, Position position) {
    join(call, alliance, call.role.integer("userID"), position);
}

// Both copies change together; for a computer-made player there is only the member row.
void setPosition(Call& call, Json& member, Position position) {
    member.set("position", static_cast<int>(position));
    if (Json* role = roleOf(call, member.integer("userID")))
        role->edit("alliance").set("position", static_cast<int>(position));
}

// Does nothing for a player who is not a member. The contributions are copied to the role before
// the row is erased, because `member` points into the list that std::erase_if rearranges.
void dropMember(Call& call, Json& alliance, int userID) {
    const Json* member = findMember(alliance, userID);
    if (!member) return;
    if (Json* role = roleOf(call, userID)) {
        Json& own = role->edit("alliance");
        own.set("contribution", member->amount("contribution") / 2);
        own.set("contributionAll", member->amount("contributionAll"));
        own.set("allianceID", 0);
        own.set("position", 0);
    }
    std::erase_if(alliance.edit("members").editElements(),
                  [&](const Json& row) { return row.integer("userID") == userID; });
}

void leave(Call& call) {
    // Called only for its refusal: dropMember would pass silently over a caller who is no member,
    // and the exit time below would still be set.
    ownMember(call);
    dropMember(call, ownAlliance(call), call.role.integer("userID"));
    call.role.edit("alliance").set("exitTime", call.now);
}

// Experience is a running total that levels do not use up, so one gain may raise several. If
// levels 3 and 4 asked for 1000 and 3000, an alliance of level 2 reaching 3200 would climb to 4
// and log two lines. At the last level the next row is empty and the loop ends.
void addExp(Call& call, Json& alliance, Amount exp) {
    const Amount total = increase(alliance, "exp", exp);
    for (int lv = alliance.integer("lv", 1);; ++lv) {
        const Json& next = levelRow(call, lv + 1);
        if (!next.has("exp") || total < next.amount("exp")) break;
        alliance.set("lv", lv + 1);
        addLog(call, alliance, 12, Json::array({lv + 1}));
    }
}

bool isPassword(const Call& call, const Json& alliance) {
    const std::string hash = passwordHash(call.request.text("pwd"), alliance.text("pwdSalt"), call.prepared);
    return crypto::isSameSecret(hash, alliance.text("pwdHash"));
}

// A hash prepared for this very password is used together with the salt it was made with, as it
// would not match under another. In any other case a new salt is drawn and the hash is made here.
void setPassword(const Call& call, Json& alliance) {
    const std::string password = call.request.text("pwd");
    const bool isPrepared = call.prepared && call.prepared->password == password;
    const std::string salt = isPrepared ? call.prepared->salt : newSalt();
    alliance.set("pwdSalt", salt);
    alliance.set("pwdHash", passwordHash(password, salt, call.prepared));
}

// Has only the request, role and area and no Call, so it looks the alliance up directly and does
// not seed. Without an alliance there is nothing to hash.
std::optional<PasswordHash> passwordToCheck(const Json& request, const Json& role, const Json& area) {
    const Json* alliance = findRow(area["alliances"], "allianceID", allianceIDOf(role));
    if (!alliance) return std::nullopt;
    return PasswordHash{.password = request.text("pwd"), .salt = alliance->text("pwdSalt")};
}

std::optional<PasswordHash> passwordToSet(const Json& request, const Json&, const Json&) {
    return PasswordHash{.password = request.text("pwd"), .salt = newSalt()};
}

// The presence of the array is the mark that seeding is done. It stays when the last alliance is
// disbanded, so the computer's alliances do not come back.
void seedAlliances(Call& call) {
    Json& alliances = call.area.edit("alliances");
    if (alliances.isArray()) return;
    alliances = Json::array();
    const std::vector<Player> players = computerPlayers(call.areaType);
    struct Seed {
        const char* name;
        int lv;
        bool isRandom;
        int firstPlayer;
        int memberCount;
        const char* declaration;
        /// Takes an application at once, so that a player without an alliance of its own can reach the fight.
        bool admitsAtOnce = false;
    };
    const Seed seeds[] = {{"青雲閣", 4, false, 0, 12, "廣納賢才，共襄盛舉"},
                          {"翰墨軒", 3, false, 12, 6, "以文會友，來者不拒", true}};
    for (const Seed& seed : seeds) {
        Json alliance = Json::object({{"allianceID", newAllianceID(call)},
                                      {"name", seed.name},
                                      {"lv", seed.lv},
                                      {"exp", levelRow(call, seed.lv).amount("exp")},
                                      {"wealth", 20'000},
                                      {"declaration", seed.declaration},
                                      {"notice", "每日記得建設"},
                                      {"weiXin", ""},
                                      {"qq", "123456"},
                                      {"isRandom", seed.isRandom ? 1 : 0},
                                      {"applications", Json::array()},
                                      {"members", Json::array()},
                                      {"isComputer", 1},
                                      {"admitsAtOnce", seed.admitsAtOnce ? 1 : 0}});
        // The first alliance takes players 0 to 11 and the second 12 to 17, so at least 18 are
        // needed; at() throws when there are fewer. Each first player leads, the second is deputy,
        // and the login times lie 1, 2, 3 and more hours back.
        for (int index = 0; index < seed.memberCount; ++index) {
            const Player& player = players.at(seed.firstPlayer + index);
            const Position position = index == 0 ? leader : index == 1 ? deputy : member;
            alliance.edit("members").push(newMember(player.userID, position, call.now - (index + 1) * hour));
        }
        alliances.push(std::move(alliance));
    }
}

// Goes on from the larger of the stored count and the highest id in use: a count of 5 with ids up
// to 3 gives 6, so the ids 4 and 5 of disbanded alliances are not given again.
int newAllianceID(Call& call) {
    // A world kept before the count was has its highest id to go on from.
    int last = call.area.integer("lastAllianceID");
    for (const Json& alliance : call.area["alliances"].elements()) last = std::max(last, alliance.integer("allianceID"));
    call.area.set("lastAllianceID", last + 1);
    return last + 1;
}

void disband(Call& call, int allianceID) {
    Json* alliance = findAlliance(call, allianceID);
    if (!alliance) return;
    // The ids are copied first because dropMember erases from the list that would otherwise be
    // walked.
    std::vector<int> members;
    for (const Json& member : alliance->list("members")) members.push_back(member.integer("userID"));
    for (const int userID : members) dropMember(call, *alliance, userID);
    // The `alliance` pointer must not be used from here on, since erasing shifts or destroys the
    // record.
    std::erase_if(call.area.edit("alliances").editElements(),
                  [allianceID](const Json& row) { return row.integer("allianceID") == allianceID; });
    // An applicant's own record of the application goes too, or a later one to the same id would be taken for it.
    const auto withdraw = [allianceID](Json& role) {
        if (!role["alliance"]["applied"].isArray()) return;
        std::erase_if(role.edit("alliance").edit("applied").editElements(),
                      [allianceID](const Json& applied) { return applied.integer("allianceID") == allianceID; });
    };
    // call.role is handled by itself as well as the area's roles, so the caller's application goes
    // wherever the role is held.
    withdraw(call.role);
    if (call.area["roles"].isObject()) {
        for (auto& [account, role] : call.area.edit("roles").editMembers()) withdraw(role);
    }
    for (const KeptByAllianceParts* kept : KeptByAlliance::all()) kept->forget(call, allianceID);
}

}  // namespace tavorin::server::alliance

namespace tavorin::server::alliance {

// Alliance awards are applied one by one and the rest gathered for a single give. Contribution
// raises both the current amount and the total; only the current one is halved on leaving.
void giveInAlliance(Call& call, const Awards& awards) {
    Awards others;
    for (const AwardTuple& award : awards) {
        if (award.is(PlayerValue::allianceContribution)) {
            Json& member = ownMember(call);
            increase(member, "contribution", award.amount);
            increase(member, "contributionAll", award.amount);
        } else if (award.is(PlayerValue::allianceExp)) {
            addExp(call, ownAlliance(call), award.amount);
        } else if (award.is(PlayerValue::allianceWealth)) {
            increase(ownAlliance(call), "wealth", award.amount);
        } else {
            others.push_back(award);
        }
    }
    if (!others.empty()) give(call, others);
}

}  // namespace tavorin::server::alliance
