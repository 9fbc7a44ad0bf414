#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/awardTuple.h"
#include "tools/timelib.h"
#include "util/lookUp.h"

namespace tavorin {

/// The current link of the chain of main missions.
struct MainMission {
    bool isAllDone = false;  ///< The chain is finished, and the other fields mean nothing.
    int number = 0;
    bool isReached = false;  ///< The awards can be claimed.
    std::string title;
    Amount target = 0;
    Awards awards;
    int jumpKey = 0;  ///< Into `gotoScene` of `clientData`.
    std::string task;
    std::pair<int, int> highlight;
    bool isOfficeLevel = false;  ///< `target` and `progress` are office levels.
    Amount progress = 0;
};

MainMission parseMainMission(const Row& row);

struct GameNotice {
    std::string title;
    std::string subtitle;
    std::string body;
};

struct FirstRecharge {
    bool hasRecharged = false;
    bool isAwardTaken = false;
};

/// Which one-key buttons exist.
struct OneKeySwitch {
    bool oneKeyRestorePruducing = true;
    bool oneKeyProducing = true;
    bool oneKeyWife = true;
    bool oneKeyFind = true;
    bool oneKeyChild = true;
    bool oneKeyPrisoner = true;
    bool oneKeyMap = false;
    bool oneKeyUseProp = true;
    bool oneKeyCollege = true;
    bool oneKeyRestoreAffairs = false;
};

/// The visits' automatic settings that were changed on this device and not yet sent; -1 where they were not.
struct FindData {
    int autoType = -1;
    int autoLuck = -1;
};

/// What the bag's entry request answered.
struct PropSceneEnterData {
    std::map<int, std::string> decl;  ///< The player's declaration for each title, by prop id.
    std::map<int, int> mix;           ///< How often each limited recipe has been made, by its id.
};

/// The slots of `isAddRed` that the bars and the activity strip draw.
enum class RedSlot {
    missions = 8,
    achievements = 9,
    welfare = 10,
    rechargeAwards = 11,
    rankSprint = 12,
    limitAwards = 13,
    firstRechargeTaken = 20,
};

/// State that only screens use, for one login.
struct SceneData {
    bool inHome = true;  ///< The last hub was the home and not the city map.
    double mapScrollX = -910;
    double homeScrollX = 0;
    std::map<int, int> isAddRed;  ///< The red-dot flags, by slot from 1.
    std::optional<MainMission> mainMission;
    std::vector<GameNotice> gameNotice;
    bool isGetSalary = false;  ///< The palace's salary can be claimed.

    std::vector<int> tWelfareID;  ///< The downloadable welfare pages to list.
    FirstRecharge firstFlush;
    bool vipGet = false;
    std::set<int> vipWelfare;  ///< The VIP levels whose welfare was claimed.
    GameTime monthOvertime = 0;
    GameTime yearOvertime = 0;

    OneKeySwitch oneKeySwitch;
    // The remembered state of the one-key check boxes.
    bool isOneWife = false;
    bool isOneFind = false;
    bool isOnePrisoner = false;

    FindData findData;
    std::optional<PropSceneEnterData> propSceneEnterData;
    GameTime CDKeyCoolTime = 0;
    /// When each chat message was reported, by its sender's id joined with its sending time.
    std::map<std::string, Milliseconds> tReport;

    bool isRed(RedSlot slot) const { return valueOr(isAddRed, static_cast<int>(slot)) == 1; }
};

}  // namespace tavorin
