/*
 * Holds the player's records and works out lists, sums and limits from them on demand. At a login
 * `init` comes first, because it wipes `data`, the account id included. `initUserData` must then
 * make the records, since the unlock and exile steps skip ids that have none. `initWifeAdd`
 * belongs after the wives are unlocked and their skills set, as the attribute sums read the
 * bonuses that it leaves on the servants. Several getters also write to `data`, so they are not
 * const.
 */
#include "model/userModel.h"

#include <algorithm>

#include "data/storageData.h"
#include "engine/core/log.h"
#include "util/common.h"

namespace tavorin {
namespace {

// In seconds; it holds when no rule of the warehouse table applies.
constexpr int slowestProducingCoolTime = 1'800;
constexpr std::array honorProps = {192, 193, 194, 62, 63, 64, 65, 66, 67, 68, 195, 196, 197, 270};
// Each of these is also in `honorProps`. That list's 67, 68, 195, 196 and 197 are absent here, so
// gaining one opens no declaration entry in `awardProp`.
constexpr std::array honorsWithDeclaration = {62, 63, 64, 65, 66, 192, 193, 194, 270};

// The pointers lead to the map's own records, in key order. They survive insertions, but not the
// erasing of their record or a new `init`.
template <class Record, class Test>
std::vector<Record*> select(std::map<int, Record>& records, Test test) {
    std::vector<Record*> selected;
    for (auto& [id, record] : records) {
        if (test(record)) selected.push_back(&record);
    }
    return selected;
}

int vipLimit(int vipLV, int VipRow::*limit) {
    const VipRow* row = serverData().row<VipRow>(vipLV);
    return row ? row->*limit : 0;
}

const MapRow* mapBefore(int mapID) {
    // Map 1 has none before it, so ids up to 1 give null without a search.
    return mapID > 1 ? serverData().table<MapRow>().find(mapID - 1) : nullptr;
}

}  // namespace

void UserModel::init() {
    // `routeChange` and the listeners of `roleEntered` are left as they are.
    data = {};
    sceneData = {};
    gameClock().serverTime = 0;
}

void UserModel::setGuid(std::string guid) {
    StorageData::UserData& stored = storageData().userData;
    // The comparison is with the id on disk, not with `data.guid`, which `init` has emptied by
    // now. The store takes its copy before the string is moved away below.
    if (stored.guid != guid) {
        logs::debug("重置用戶的存儲數據");
        stored = {.guid = guid};
    }
    data.guid = std::move(guid);
    storageData().saveStroage();
}

void UserModel::initUserData() {
    for (const ServantRow& row : serverData().table<ServantRow>()) {
        // The assignment yields the map's own element, so the next lines write to the stored
        // record and not to a copy. Starting from an empty one drops whatever an earlier call left
        // there.
        ServantModel& record = data.servants[row.servantID] = {};
        record.isUserServant = true;
        record.setServantID(row.servantID);
    }
    for (const PropRow& row : serverData().table<PropRow>()) data.props[row.propID] = PropModel(row.propID);
    for (const WifeRow& row : serverData().table<WifeRow>()) data.wives[row.wifeID] = WifeModel(row.wifeID);
}

void UserModel::unLockServant(int servantID) {
    ServantModel* record = servant(servantID);
    if (!record) return;
    record->isLock = false;
    // The lock is opened before this test, so a repeated call does no harm, and an id still in the
    // list is not queued twice.
    if (std::ranges::count(data.unLockServantList, servantID) > 0) return;
    data.unLockServantList.push_back(servantID);
    data.needShowServantRed.push_back(servantID);
}

std::vector<ServantModel*> UserModel::getUnLockServant() {
    return select(data.servants, [](const ServantModel& each) { return !each.isLock; });
}

std::vector<ServantModel*> UserModel::getExistServantByType(int servantType) {
    return select(data.servants,
                  [=](const ServantModel& each) { return !each.isLock && each.servantType == servantType; });
}

std::vector<ServantModel*> UserModel::getNotExileServants() {
    return select(data.servants, [this](const ServantModel& each) {
        return !each.isLock && !data.exileServants.contains(each.servantID);
    });
}

void UserModel::initExileServant(const std::vector<int>& servantIDs) {
    for (const int servantID : servantIDs) {
        // Adds to the set without clearing it: ids from an earlier call stay until `recallServant`
        // or `init` removes them.
        if (servant(servantID)) data.exileServants.insert(servantID);
    }
}

void UserModel::initHanlinAdd(int academyLevel) {
    // Without this a second call would count every level twice.
    data.tHanlinBookLVAdd.clear();
    for (const AcademyLvRow& row : serverData().table<AcademyLvRow>()) {
        if (row.academyLv > academyLevel || row.rewardFormat.empty()) continue;
        // Each academy row reached gives one level to the book that its first reward names. If the
        // rows of levels 1, 2 and 3 name books 5, 8 and 5, level 3 gives book 5 two levels and
        // book 8 one.
        ++data.tHanlinBookLVAdd[row.rewardFormat.front().id];
    }
}

std::vector<WifeModel*> UserModel::getUnLockWives() {
    return select(data.wives, [](const WifeModel& each) { return !each.isLock; });
}

void UserModel::initUnlockWife(const std::vector<int>& wifeIDs) {
    for (auto& [id, record] : data.wives) record.isLock = std::ranges::count(wifeIDs, id) == 0;
}

void UserModel::initWifeAdd() {
    // `callSkill` adds to these bonuses, so they must start from zero or each call would count the
    // same skills again. Locked servants are included, and so have their bonuses ready when they
    // are unlocked.
    for (auto& [id, record] : data.servants) record.wifeBonus = record.wifeBonusAdd = {};
    for (const WifeModel* each : getUnLockWives()) each->callSkill();
}

Amount UserModel::getAttr(Attribute attribute) const {
    Amount sum = getChildAttr(attribute);
    for (const auto& [id, record] : data.servants) {
        // Only the lock is tested: an exiled servant still counts.
        if (!record.isLock) sum += record.getAttr(attribute);
    }
    return sum;
}

Amount UserModel::getChildAttr(Attribute attribute) const {
    Amount sum = 0;
    for (const auto& [id, record] : data.childs) {
        sum += record[attribute];
        // A married child also brings its family's value: 300 of its own and 200 there add 500.
        if (record.getIsMarriage()) sum += record.family[attribute];
    }
    return sum;
}

Amount UserModel::getInfluence() {
    // The four getters also refresh their stored values, at the price of four walks over all
    // servants and children.
    return data.influence = getForce() + getBrains() + getPolitical() + getCharm();
}

Amount UserModel::getFavor() {
    data.favor = 0;
    for (const WifeModel* each : getUnLockWives()) data.favor += each->favor;
    return data.favor;
}

Amount UserModel::getFightValue(Amount soldiers, Amount force) {
    // Every 1,000 points of force add the soldiers' number once more: 2,000 soldiers with 500
    // force give 2,000 * 1.5 = 3,000. The casts keep the fraction that force below 1,000 makes.
    return common::getIntPart(static_cast<double>(soldiers) * (1 + static_cast<double>(force) / 1'000));
}

std::string UserModel::getOfficeName(int officeLV) {
    const OfficeRow* office = getOfficeCfg(officeLV);
    return office ? office->name : "無";
}

const OfficeRow* UserModel::getOfficeCfg(int officeLV) {
    return serverData().table<OfficeRow>().find(officeLV);
}

const OfficeRow* UserModel::getNextOfficeCfg() const {
    return serverData().table<OfficeRow>().after(data.officeLV);
}

bool UserModel::getIsCanUp() const {
    const OfficeRow* next = getNextOfficeCfg();
    // Experience equal to the next office's is enough; with no office left to reach, no amount is.
    return next && data.exp >= next->exp;
}

const VipRow* UserModel::getVipConfig(int vipLV) {
    return serverData().table<VipRow>().find(vipLV);
}

int UserModel::getEnergy() const {
    return vipLimit(data.vipLV, &VipRow::energy);
}

int UserModel::getVitalityMax() const {
    return vipLimit(data.vipLV, &VipRow::vitality);
}

int UserModel::getPhysicalMax() const {
    return vipLimit(data.vipLV, &VipRow::physical);
}

int UserModel::getProducingCoolTime() {
    const Amount brains = getBrains();
    int seconds = slowestProducingCoolTime;
    for (const WarehouseRuleRow& rule : serverData().table<WarehouseRuleRow>()) {
        // The last rule that matches wins, so the rows must stand in rising order of `min`. The
        // bound itself is excluded: with minimums of 0 and 1,000, brains of exactly 1,000 still
        // get the first rule's time.
        if (rule.min < brains) seconds = rule.seconds;
    }
    return seconds;
}

int UserModel::getProducingMax(ProducingSlot slot) const {
    const OfficeRow* office = serverData().row<OfficeRow>(data.officeLV);
    if (!office) return 0;
    switch (slot) {
        case ProducingSlot::money: return office->moneyMaxTimes;
        case ProducingSlot::food: return office->foodMaxTimes;
        case ProducingSlot::soldier: return office->soldierMaxTimes;
        case ProducingSlot::affairs: return office->affairsMaxTimes;
    }
    return 0;
}

Amount UserModel::getProducingNumber(PlayerValue resource) {
    // The yield is the attribute itself, recomputed at the call. Values that are not produced,
    // such as gold, yield 0.
    switch (resource) {
        case PlayerValue::soldier: return getCharm();
        case PlayerValue::money: return getBrains();
        case PlayerValue::food: return getPolitical();
        default: return 0;
    }
}

std::vector<PropModel*> UserModel::getExistProps() {
    return select(data.props, [](const PropModel& each) {
        // This relies on the order of `PropStatus`: whatever ranks from `usable` upwards is
        // listed, and `specialHead` is let in by name.
        return each.number != 0 && (each.status >= PropStatus::usable || each.status == PropStatus::specialHead);
    });
}

std::vector<PropModel*> UserModel::getClothProps() {
    return select(data.props, [](const PropModel& each) { return each.status == PropStatus::costume; });
}

bool UserModel::getHonorPast() {
    const PropModel* worn = prop(data.honorID);
    // An honour lasts through its closing second; the steward's costume does not.
    if (worn && worn->status == PropStatus::costume && timelib::getCurTime() <= worn->getEndTime()) return true;
    data.honorID = 0;
    return false;
}

int UserModel::getHonor() {
    // The check must run before the id is read, since it may set `data.honorID` to 0.
    return getHonorPast() ? getHonorID(data.honorID) : 0;
}

int UserModel::getHuaAnFigureID() {
    const PropModel* costume = prop(propIDs::stewardCostume);
    // With an end time of 1,000 this costume counts at 999 and no longer at 1,000, where a worn
    // honour still would.
    const bool isValid = data.huaAnFigureID > 0 && costume && timelib::getCurTime() < costume->getEndTime();
    if (!isValid) data.huaAnFigureID = 0;
    return data.huaAnFigureID;
}

std::span<const int> UserModel::getAllHonorProps() {
    return honorProps;
}

bool UserModel::isHonorProp(int propID) {
    return std::ranges::count(honorProps, propID) > 0;
}

bool UserModel::isHonorSay(int propID) {
    return std::ranges::count(honorsWithDeclaration, propID) > 0;
}

const MapRow* UserModel::getCurMapConfig(int mapID) {
    const MapRow* map = serverData().table<MapRow>().find(mapID);
    // A player who has finished the last map stands one id past it. If that map is 50, id 51 falls
    // back to 50, while 52 gives null.
    return map ? map : mapBefore(mapID);
}

const MapRow* UserModel::getPreMapConfig() const {
    return mapBefore(data.map.mapID);
}

}  // namespace tavorin
