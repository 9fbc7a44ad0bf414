/*
 * Turns the server's login snapshot into the player's state. The check for completeness comes
 * first, so a refused snapshot touches nothing. After that the small mapping functions each copy
 * one section, reading fields by position and writing to the shared data of the user model.
 * Servants, props and wives are filled into records that already exist, while children are built
 * here and handed to their mothers. The role counts as being in the game only once every section
 * is mapped, and the entry signal comes last.
 */
#include "model/roleSnapshot.h"

#include <algorithm>

#include "data/clientData.h"
#include "data/runtimeData.h"
#include "data/storageData.h"
#include "engine/core/log.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

// mapBase reads up to position 21, so a shorter list is refused.
constexpr int baseLength = 21;
// Covers the switches up to oneKeyRestoreAffairs, the nineteenth in mapSwitches. A list may be
// longer than this.
constexpr int shortestKeysLength = 19;
constexpr int lastGuideID = 14;

// Looks only at the shape of the required sections, not at their contents. Sections such as child,
// map, conn and notice are not required.
bool isComplete(const Json& snapshot) {
    // An empty list may arrive as an empty object.
    const auto isList = [&](const char* name) { return snapshot[name].isArray() || snapshot[name].isObject(); };
    return std::ranges::all_of(std::array{"fuli", "servant", "props", "wives", "lock"}, isList) &&
           snapshot["base"].size() >= baseLength && snapshot["keys"].size() >= shortestKeysLength;
}

/// The record that a row names at `position`.
template <class Record>
Record* recordOf(std::map<int, Record>& records, const Row& row, int position = 1) {
    // Position 1 holds the record's own id in most rows; a child's row names its mother at
    // position 2. The result is null for an unknown id, and callers then skip the row.
    Record* record = lookUp(records, row.integer(position));
    if (!record) logs::debug(fmt::format("the role snapshot names an unknown id in {}", row.dump()));
    return record;
}

void mapBase(const Row& base, PlayerData& data) {
    data.userID = base.amount(1);
    data.nickName = base.text(2);
    data.figureID = base.integer(3);
    data.vipLV = base.integer(4);
    data.officeLV = base.integer(5);
    data.foodLV = base.integer(6);
    data.moneyLV = base.integer(7);
    data.soldier = base.count(8);
    data.money = base.count(9);
    data.food = base.count(10);
    data.gold = base.count(11);
    data.exp = base.amount(12);
    data.RMB = base.amount(13);
    for (const Json& productID : base.list(14)) data.firstRecharge.insert(productID.asInteger());
    data.readState = base.integer(15);
    // With tiaoguo at 1 the step recorded by the server is ignored and 14 is taken instead.
    data.hadDoneGuideID = runtimeData().other().tiaoguo == 1 ? lastGuideID : base.integer(16);
    data.isFirstLogin = base.flag(17);
    data.honorID = base.integer(18);
    data.roleCreateTime = base.amount(19);
    data.huaAnFigureID = base.integer(20);
    userModel().initHanlinAdd(base.integer(21));
}

void mapWelfare(const Row& welfare, SceneData& scene) {
    // An amount of 0 already counts as recharged; only a negative one, such as the fallback of -1,
    // does not.
    scene.firstFlush = {.hasRecharged = welfare[1].amount(1, -1) >= 0, .isAwardTaken = welfare[1].flag(2)};
    scene.monthOvertime = welfare.amount(3);
    scene.vipGet = welfare.flag(5);
    scene.yearOvertime = welfare.amount(8);
    scene.tWelfareID = welfare.integers(11);
}

void mapServant(const Row& row, PlayerData& data) {
    ServantModel* servant = recordOf(data.servants, row);
    if (!servant) return;
    servant->lv = row.integer(2, 1);
    // A pill listed twice keeps the later count, since the counts are assigned and not added.
    for (const Row& pills : row.list(3)) servant->props[pills.integer(1)] = pills.amount(2);
    servant->isLock = false;  // Before the books, so that the servant is entered as their holder.
    // This replaces the starting books that the record had from its table row; the skills and
    // halos below are replaced in the same way.
    servant->initBooks(row.each(4, parseIdAndLevel));
    servant->honorID = row.integer(5, 1);
    servant->bookExp = row.amount(6);
    servant->skillExp = row.amount(7);
    servant->initSkills(row.each(8, parseIdAndLevel));
    servant->initHalo(row.each(9, parseIdAndLevel));
}

void mapProp(const Row& row, PlayerData& data) {
    PropModel* prop = recordOf(data.props, row);
    if (!prop) return;
    prop->number = row.amount(2);
    prop->getTime = row.amount(3);
}

void mapWife(const Row& row, PlayerData& data) {
    WifeModel* wife = recordOf(data.wives, row);
    if (!wife) return;
    wife->isLock = false;
    wife->setFavor(row.amount(2));
    wife->initSkill(row.each(3, parseIdAndLevel));
}

// The player's child and its spouse share this layout: id, mother, then the attributes from
// position 3.
void mapBriefChild(const Row& row, Child& child) {
    child.childID = row.integer(1);
    child.mommy = row.integer(2);
    // Assigning through the base class writes the attributes alone and leaves the id and the
    // mother set above.
    child.Attributes::operator=(parseAttributes(row, 3));
}

void mapChild(const Row& row, PlayerData& data) {
    WifeModel* mother = recordOf(data.wives, row, 2);
    // Children are stored through their mother, so one whose mother is unknown is dropped.
    if (!mother) return;
    ChildModel child;
    mapBriefChild(row, child);
    child.status = MarriageStatus{row.integer(7)};
    // The spouse is a nested row with the same brief layout, so it brings no name or marriage
    // time.
    mapBriefChild(row[8], child.family);
    mother->addChild(std::move(child));
}

// The section may hold a lone id or a list; a lone id becomes a list of one.
std::vector<int> exiledServantIDs(const Json& snapshot) {
    if (snapshot["exileServant"].toNumber()) return {snapshot.integer("exileServant")};
    return snapshot.integers("exileServant");
}

GameNotice parseNotice(const Row& row) {
    return {.title = row.text(1), .subtitle = row.text(2), .body = row.text(3)};
}

void mapSwitches(const Row& keys, FeatureSwitches& features, OneKeySwitch& oneKey) {
    // The order is that of the server's list, and a switch's place here is its position there:
    // isOpenServantHonor is tenth, oneKeyProducing eleventh. Inserting or moving an entry shifts
    // the meaning of all that follow. oneKeyMap is not among them and is not set here.
    bool* const switchesInOrder[] = {
        &features.isOpenChat,
        &features.isOpenCrossChat,
        &features.isOpenStrip,
        &features.isFirstChat,
        &features.isVip,
        &features.isOpenJoinGroup,
        &features.isOpenCDKey,
        &features.isOpenAlliance,
        &features.isOpenWelfare,
        &features.isOpenServantHonor,
        &oneKey.oneKeyProducing,
        &oneKey.oneKeyFind,
        &oneKey.oneKeyChild,
        &oneKey.oneKeyWife,
        &oneKey.oneKeyPrisoner,
        &oneKey.oneKeyUseProp,
        &oneKey.oneKeyCollege,
        &oneKey.oneKeyRestorePruducing,
        &oneKey.oneKeyRestoreAffairs,
        &features.isOpenFeast,
        &features.isOpenTaofa,
        &features.isOpenYamenChase,
        &features.isOpenServantIntensify,
        &features.isOpenAllianceChat,
        &features.isOpenDeath,
        &features.isOpenYearCard,
        &features.isOpenAllianceFight,
        &features.isOpenCrossRealmRank,
        &features.isOpenAllianceAssign,
        &features.isOpenTrade,
        &features.isOpenAcademy,
        &features.isOpenVX,
        &features.isOpenFightSkip,
        &features.isExile,
        &features.isOneKeyYamen,
    };
    int position = 0;
    // The increment comes before the read because positions start at 1.
    for (bool* const isOn : switchesInOrder) *isOn = keys.flag(++position);
}

void mapLocks(const Row& lock, PlayerData& data) {
    data.isHadAdultChild = lock.flag(1);
    data.findOpenOfficeLV = lock.integer(2);
    data.tLockScene = lock.integers(3);
    // Assigned only when present, so that a missing limit is not turned into a number.
    if (lock[4].has(1)) data.demonOpenOfficeLV = lock[4].integer(1);
}

}  // namespace

bool roleDataMapping(const Json& snapshot) {
    if (!isComplete(snapshot)) return false;

    UserModel& user = userModel();
    PlayerData& data = user.data;
    // Must precede the mapping, which fills servants, props and wives that are already in the maps
    // and adds none.
    user.initUserData();
    mapBase(snapshot["base"], data);
    mapWelfare(snapshot["fuli"], user.sceneData);
    data.kefu = snapshot.each("conn", [](const Json& line) { return line.asText(); });
    data.map = parseMapPosition(snapshot["map"]);

    for (const Row& row : snapshot.list("servant")) mapServant(row, data);
    for (const Row& row : snapshot.list("props")) mapProp(row, data);
    for (const Row& row : snapshot.list("wives")) mapWife(row, data);
    // Runs after the loop above, when the wives have their favor and skills from the snapshot.
    user.initWifeAdd();
    user.initExileServant(exiledServantIDs(snapshot));
    for (const Row& row : snapshot.list("child")) mapChild(row, data);

    user.sceneData.gameNotice = snapshot.each("notice", parseNotice);
    // The servants' bonuses read isOpenServantHonor and isOpenServantIntensify at the time of the
    // call, so a sum taken before this line would use the earlier values.
    mapSwitches(snapshot["keys"], data, user.sceneData.oneKeySwitch);
    mapLocks(snapshot["lock"], data);

    storageData().saveStroage();
    runtimeData().isInGame = true;
    clientData().initData();
    // Last, so that whoever reacts to it finds the whole state mapped and isInGame already true.
    user.roleEntered();
    return true;
}

}  // namespace tavorin
