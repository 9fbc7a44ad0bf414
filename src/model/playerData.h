#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/clientTables.h"
#include "model/childModel.h"
#include "model/propModel.h"
#include "model/servantModel.h"
#include "model/wifeModel.h"

namespace tavorin {

/// Where the player stands in the campaign.
struct MapPosition {
    std::string detailID;  ///< Seven digits: three for the map, two for the stronghold, two for the point.
    int mapID = 0;
    int strongholdID = 0;
    int progress = 0;  ///< Within the stronghold.
};

MapPosition parseMapPosition(const Row& row);

struct AllianceMembership {
    Amount contribution = 0;
    Amount contributionAll = 0;
    Amount exp = 0;
    Amount wealth = 0;
    int allianceID = 0;  ///< 0 outside any alliance.
    AlliancePosition position = AlliancePosition::none;
    std::string allianceName;
};

/// The player's part in the cross-server contest.
enum class ContestRole { participant = 1, spectator = 2 };

/// The features that the server has switched on for this player.
struct FeatureSwitches {
    bool isOpenChat = false;
    bool isOpenCrossChat = false;
    bool isOpenStrip = false;  ///< A wife's second full figure.
    bool isFirstChat = false;  ///< The first-recharge tab and its icon.
    bool isVip = false;        ///< The VIP welfare tab and its icon.
    bool isOpenJoinGroup = false;
    bool isOpenCDKey = false;
    bool isOpenAlliance = false;
    bool isOpenWelfare = true;
    bool isOpenServantHonor = true;  ///< The honour groups and their bonus.
    bool isOpenFeast = true;
    bool isOpenTaofa = true;  ///< The crusade.
    bool isOpenYamenChase = false;
    bool isOpenServantIntensify = false;  ///< Halos and their bonus.
    bool isOpenAllianceChat = false;
    bool isOpenDeath = false;  ///< The extra prisoner once all are held.
    bool isOpenYearCard = false;
    bool isOpenAllianceFight = true;
    bool isOpenCrossRealmRank = true;
    bool isOpenAllianceAssign = false;  ///< Handing on an alliance's leadership.
    bool isOpenTrade = true;
    bool isOpenAcademy = false;
    bool isOpenVX = false;  ///< The official account's notice tab.
    bool isOpenFightSkip = false;
    bool isExile = false;
    bool isOneKeyYamen = false;
};

/// The client's copy of the player's state, for one login.
struct PlayerData : FeatureSwitches {
    // The login.
    std::string guid;  ///< The account id.
    std::string session;
    Amount hmVer = 0;     ///< The game server's version of this state.
    Amount hmVer_RC = 0;  ///< The cross-server server's.
    std::string ver;      ///< The digest of the rule tables; empty until a reply has carried one.
    Seconds enterAppTime{};
    bool isFirstLogin = false;
    GameTime roleCreateTime = 0;

    // Identity and appearance.
    Amount userID = 0;
    std::string nickName;
    int figureID = 0;
    int honorID = 0;            ///< The worn title or costume, a prop id; 0 for none.
    int huaAnFigureID = 0;      ///< The steward's costume while it is worn.
    std::optional<int> myArea;  ///< The player's own area, once the contest hub has named it.
    ContestRole isPlayer = ContestRole::spectator;
    std::vector<std::string> kefu;  ///< The contact lines of the service box.

    // Values and resources.
    Amount soldier = 0;
    Amount money = 0;
    Amount food = 0;
    Amount gold = 0;
    Amount exp = 0;
    int officeLV = 0;
    int vipLV = 1;
    int foodLV = 1;
    int moneyLV = 1;
    Amount RMB = 0;               ///< The total recharged.
    std::set<int> firstRecharge;  ///< The ids of the products bought at least once.
    int readState = 0;            ///< The number of unread mails.
    int childSeat = 0;
    MapPosition map;
    AllianceMembership alliance;

    // The sums as `UserModel`'s getters last computed them.
    Amount force = 0;
    Amount brains = 0;
    Amount political = 0;
    Amount charm = 0;
    Amount influence = 0;
    Amount favor = 0;

    // Records by id. There is one for every servant, prop and wife of the tables, owned or not.
    std::map<int, ServantModel> servants;
    std::map<int, PropModel> props;
    std::map<int, WifeModel> wives;
    std::map<int, ChildModel> childs;
    std::set<int> exileServants;
    std::map<int, std::map<int, std::string>> bookServants;  ///< By book, its holders' names by servant id.
    std::vector<int> unLockServantList;                      ///< The servants unlocked during this login, in order.
    std::vector<int> needShowServantRed;                     ///< Those of them not yet looked at.
    std::map<int, int> tHanlinBookLVAdd;                     ///< The academy's extra levels, by book.

    // Progress and locks.
    int hadDoneGuideID = 0;  ///< The last tutorial step that the server had recorded at login.
    bool isHadAdultChild = false;
    int findOpenOfficeLV = 0;
    std::optional<int> demonOpenOfficeLV;  ///< Nothing: no limit.
    std::vector<int> tLockScene;           ///< The new-feature hints already shown.
    bool isYamenGuide = false;
    bool isFindGuide = false;
    bool isMarryGuide = false;
    bool isSkipMapAnimations = false;
    bool isCallChild = false;        ///< The children's details have been fetched.
    bool isServantCallPort = false;  ///< The servant list has been fetched.
    GameTime randomAllianceCoolTime = 0;
};

}  // namespace tavorin
