#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/tables/campaignTables.h"
#include "data/tables/playerTables.h"
#include "engine/core/signal.h"
#include "model/playerData.h"
#include "model/sceneData.h"
#include "util/lookUp.h"

namespace tavorin {

enum class ProducingSlot { money = 1, food = 2, soldier = 3, affairs = 4 };

/// The logged-in player's state. The servers decide every outcome; replies keep this copy current, through `award` and
/// `reduce` or by writing its fields.
///
/// Records stay where they are for a whole login, and no longer: a callback that may outlive it captures an id.
class UserModel : public Module<UserModel> {
public:
    PlayerData data;
    SceneData sceneData;
    /// The test accounts' switch to the other route line. It outlives logins.
    bool routeChange = false;
    /// Fires when a role's snapshot has filled the state: the moment for other modules to start their own share of a
    /// login.
    Signal<> roleEntered;

    // The steps of a login.

    /// Forgets everything, the game clock included.
    void init();
    /// Takes the account id; that of another account than before also resets the stored `UserData`.
    void setGuid(std::string guid);
    /// Makes a locked or empty record for every servant, prop and wife of the tables.
    void initUserData();

    // Records; null for an unknown id.

    ServantModel* servant(int servantID) { return lookUp(data.servants, servantID); }
    PropModel* prop(int propID) { return lookUp(data.props, propID); }
    WifeModel* wife(int wifeID) { return lookUp(data.wives, wifeID); }
    ChildModel* child(int childID) { return lookUp(data.childs, childID); }

    // Awards and costs. A tuple that names nothing known changes nothing.

    void award(const AwardTuple& tuple);
    void award(const Awards& tuples);
    void reduce(const AwardTuple& cost);
    void reduce(const Awards& costs);
    /// How much the player holds of the resource, experience or prop that a tuple names; 0 for anything else.
    Amount getCurNumber(const AwardTuple& tuple) const;
    Amount getPropNumber(int propID) const { return getCurNumber(AwardTuple::prop(propID)); }
    bool canAfford(const AwardTuple& cost) const { return getCurNumber(cost) >= cost.amount; }
    std::string getFormatName(const AwardTuple& tuple) const;

    // Servants and wives. Lists are in id order.

    /// Also queues the servant for the celebration and the red dot, once.
    void unLockServant(int servantID);
    std::vector<ServantModel*> getUnLockServant();
    std::vector<ServantModel*> getExistServants() { return getUnLockServant(); }
    std::vector<ServantModel*> getExistServantByType(int servantType);
    std::vector<ServantModel*> getNotExileServants();
    void initExileServant(const std::vector<int>& servantIDs);
    void recallServant(int servantID) { data.exileServants.erase(servantID); }
    /// Gives the books the extra levels of an academy level.
    void initHanlinAdd(int academyLevel);

    std::vector<WifeModel*> getUnLockWives();
    /// Leaves exactly these wives unlocked, without `initWifeAdd`.
    void initUnlockWife(const std::vector<int>& wifeIDs);
    /// Recomputes every servant's wife bonuses: due after any change of a wife's favour or skills.
    void initWifeAdd();

    // Attribute sums, computed afresh. The getters also store theirs in `data`.

    Amount getAttr(Attribute attribute) const;
    Amount getChildAttr(Attribute attribute) const;
    Amount getForce() { return data.force = getAttr(Attribute::force); }
    Amount getBrains() { return data.brains = getAttr(Attribute::brains); }
    Amount getPolitical() { return data.political = getAttr(Attribute::political); }
    Amount getCharm() { return data.charm = getAttr(Attribute::charm); }
    Amount getInfluence();
    Amount getFavor();
    Amount getFightValue() { return getFightValue(data.soldier, getForce()); }
    static Amount getFightValue(Amount soldiers, Amount force);

    // Office and VIP level. A row that does not exist is null, and its limits are 0.

    /// "無" for a level without a row.
    static std::string getOfficeName(int officeLV);
    std::string getOfficeName() const { return getOfficeName(data.officeLV); }
    static const OfficeRow* getOfficeCfg(int officeLV);
    const OfficeRow* getOfficeCfg() const { return getOfficeCfg(data.officeLV); }
    const OfficeRow* getNextOfficeCfg() const;
    bool getIsCanUp() const;
    static const VipRow* getVipConfig(int vipLV);
    const VipRow* getVipConfig() const { return getVipConfig(data.vipLV); }
    int getEnergy() const;
    int getVitalityMax() const;
    int getPhysicalMax() const;

    // Production.

    /// Above this the screens produce no more silver, food or soldiers.
    static constexpr Amount resourceMax = 999'900'000'000;
    /// In seconds.
    int getProducingCoolTime();
    /// How many uses a slot can store up.
    int getProducingMax(ProducingSlot slot) const;
    /// The yield of one production of soldiers, silver or food.
    Amount getProducingNumber(PlayerValue resource);

    // Props, titles and costumes.

    /// What the bag shows.
    std::vector<PropModel*> getExistProps();
    /// Every costume and title, held or not.
    std::vector<PropModel*> getClothProps();
    /// Whether the worn honour is still valid. One that is not is taken off.
    bool getHonorPast();
    /// The title to show others: 0 when none is worn or it has expired.
    int getHonor();
    /// The steward's costume while it is valid; an expired one is taken off.
    int getHuaAnFigureID();
    /// The title that an honour shows; 0 for a mere costume.
    static int getHonorID(int honorID) { return honorID == propIDs::untitledCostume ? 0 : honorID; }
    /// The costume that an honour shows.
    static int getClothID(int honorID) { return honorID; }
    static std::span<const int> getAllHonorProps();
    static bool isHonorProp(int propID);
    /// Whether a title carries a declaration.
    static bool isHonorSay(int propID);

    // The campaign.

    /// Just past the last map, that last one.
    static const MapRow* getCurMapConfig(int mapID);
    const MapRow* getCurMapConfig() const { return getCurMapConfig(data.map.mapID); }
    const MapRow* getPreMapConfig() const;

private:
    void awardPlayerValue(PlayerValue value, Amount amount);
    void awardProp(int propID, Amount count);
    void awardServant(const AwardTuple& tuple);
    void awardWife(const AwardTuple& tuple);
    void awardProduction(ProductionAward production, Amount levels);
};

inline UserModel& userModel() {
    return UserModel::instance();
}

}  // namespace tavorin
