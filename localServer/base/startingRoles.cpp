// What every role starts with. This folder sorts before features/, whose own `newRole` and `veteran` build on it.

#include <array>

#include "base/awards.h"
#include "base/household.h"
#include "base/snapshot.h"

namespace tavorin::server {
namespace {

// Servant ids are handed out from 1, so these are servants 1 to 5.
constexpr int startingServants = 5;
constexpr int veteranServants = 31;
// The favor formula in addVeteranWives limits this: wife 6 gets 10, and a seventh would get -10.
constexpr int veteranWives = 6;
constexpr int lastGuideStep = 14;
constexpr int hintCount = 11;

constexpr int affairsToken = 21;
constexpr int levyOrder = 72;
constexpr int welcomePack = 116;

// The base of every new role. The `map` object and the switches are written only here, and
// startAsVeteran leans on them.
void startFromNothing(Call& call) {
    call.role.merge(Json::object({{"officeLV", 1},
                                  {"vipLV", 0},
                                  {"moneyLV", 1},
                                  {"foodLV", 1},
                                  {"soldier", 5'000},
                                  {"money", 20'000},
                                  {"food", 10'000},
                                  {"gold", 100},
                                  {"exp", 0},
                                  {"guideID", 0},
                                  {"isFirstLogin", 1},
                                  {"miracleChance", 10},
                                  {"switches", defaultSwitches()}}));
    call.role.set("map", Json::object({{"mapID", 1}, {"strongholdID", 1}, {"progress", 1}}));
    for (int servantID = 1; servantID <= startingServants; ++servantID) addServant(call, servantID);
    give(call, {AwardTuple::prop(affairsToken, 3), AwardTuple::prop(levyOrder, 3), AwardTuple::prop(welcomePack)});
}

void addVeteranServants(Call& call) {
    for (int servantID = 1; servantID <= veteranServants; ++servantID) {
        Json& servant = addServant(call, servantID);
        // Levels fall with the id so that the servants differ: servant 1 gets 96 and servant 31
        // gets 66. The merge goes over what addServant put in the record.
        servant.merge(Json::object({{"lv", 97 - servantID}, {"bookExp", 2'000}, {"skillExp", 2'000}}));
        // booksOf tells which books this servant has; each is raised to level 5 under its id as a
        // key.
        for (const Level& book : booksOf(call, servantID, servant)) servant.edit("books").set(keyOf(book.id), 5);
    }
}

void addVeteranWives(Call& call) {
    for (int wifeID = 1; wifeID <= veteranWives; ++wifeID) {
        // Wife 1 gets favor 110 and charm 80, wife 6 favor 10 and charm 30.
        addWife(call, wifeID)
            .merge(Json::object({{"favor", 130 - 20 * wifeID}, {"charm", 90 - 10 * wifeID}, {"exp", 3'000}}));
    }
}

// Attributes grow with talent times level, plus a small share of the level that sets them apart.
// Talent 3 at level 12 gives 144 points: force 180, brains 156, political 144, charm 168.
Json childRecord(const char* nickName, int sex, int talentLV, int lv) {
    const int points = talentLV * lv * 4;
    return Json::object({{"nickName", nickName},
                         {"sex", sex},
                         {"talentLV", talentLV},
                         {"lv", lv},
                         {"force", points + 3 * lv},
                         {"brains", points + lv},
                         {"political", points},
                         {"charm", points + 2 * lv}});
}

// A child of talent 3 at level 30, so 360 points and a force of 450, with the fields that mark it
// as grown.
Json adultRecord(const char* nickName, int sex) {
    Json adult = childRecord(nickName, sex, 3, 30);
    adult.merge(Json::object({{"isAdult", 1}, {"identityID", 3}}));
    return adult;
}

// Covers the stages a child can be in: one married adult, two unmarried adults and two who are not
// adults yet.
void addVeteranChildren(Call& call) {
    Json spouse = adultRecord("沈月華", 2);
    // The spouse is a full child record of its own, kept inside the partner's. `childID` and
    // `mommy` are what the snapshot's brief row reads from it; the marriage is dated one day back.
    spouse.merge(Json::object({{"childID", 1}, {"mommy", 1}, {"marriageTime", call.now - day}}));
    addChild(call, 1, adultRecord("承志", 1))
        .merge(Json::object({{"status", 5}, {"requestName", "沈長風"}, {"spouse", spouse}}));
    addChild(call, 2, adultRecord("念慈", 2));
    addChild(call, 1, adultRecord("守拙", 1));
    addChild(call, 3, childRecord("安寧", 2, 3, 12));
    addChild(call, 4, childRecord("知行", 1, 4, 7));
    // Set by hand because the adults above are written as finished records; the snapshot sends
    // this value in `lock`.
    call.role.set("isHadAdultChild", 1);
}

/// Something to try in every screen: resources, pills, scrolls, tokens, gifts, chests, a title and costumes.
void addVeteranProps(Call& call) {
    constexpr std::array plenty = {1,  2,   3,   5,   6,   7,   8,   9,   13,  14,  15,  16,  20, 21, 22,
                                   27, 28,  29,  47,  48,  53,  54,  55,  69,  70,  71,  72,  75, 80, 87,
                                   91, 129, 184, 223, 224, 225, 226, 227, 240, 241, 242, 243, 244};
    constexpr std::array single = {25, 39, 40, 62, 84, 86, 99, 200, 247};
    // Ten of each prop in `plenty`, one of each in `single`.
    for (const int propID : plenty) give(call, AwardTuple::prop(propID, 10));
    for (const int propID : single) give(call, AwardTuple::prop(propID));
}

// Raises a role that startFromNothing has already filled: it writes no switches and only the
// `mapID` of `map`, so without that first step those parts would be missing.
void startAsVeteran(Call& call) {
    // `RMB` and `exp` are read from the table rows of the levels set beside them, vip 3 and office
    // 10. Change a level and its row number together, or the role's level and its total no longer
    // agree.
    call.role.merge(Json::object({{"officeLV", 10},
                                  {"vipLV", 3},
                                  {"RMB", call.row("vip", 3)["minRMB"]},
                                  {"moneyLV", 3},
                                  {"foodLV", 3},
                                  {"soldier", 60'000'000},
                                  {"money", 80'000'000},
                                  {"food", 50'000'000},
                                  {"gold", 20'000},
                                  {"exp", call.row("office", 10).amount("exp") + 1'500},
                                  {"guideID", lastGuideStep}}));
    // The last map: the crusade opens only once all before it are cleared.
    call.role.edit("map").set("mapID", call.table("map").size());
    // Adds to the list and does not replace it, so the hints 1 to 11 would stand twice if this ran
    // twice.
    for (int hint = 1; hint <= hintCount; ++hint) call.role.edit("hints").push(hint);
    addVeteranServants(call);
    addVeteranWives(call);
    addVeteranChildren(call);
    addVeteranProps(call);
}

// The two hooks are separate: `newRole` gives the plain start and `veteran` the advanced one on
// top of it.
const Feature startingRoles({.newRole = startFromNothing, .veteran = startAsVeteran});

}  // namespace
}  // namespace tavorin::server
