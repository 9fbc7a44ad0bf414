#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/attribute.h"

namespace tavorin {

/// A pill that raises one attribute of a servant for good.
struct ServantPill {
    int propID = 0;
    std::string name;
    std::string detail;
    Amount value = 0;
    Attribute specialtyID{};
    int formatNum = 0;  ///< The sub by which an award tuple names it.
};

/// The name and description of a player value.
struct BaseAttr {
    std::string name;
    std::string centent;
};

struct MailTypes {
    std::map<int, std::string> tTypeString;
    std::map<int, std::string> tTypeColor;  ///< Hexadecimal, such as "fff1df".
};

struct Producing {
    int cool = 0;  ///< In seconds.
};

struct JumpTarget {
    std::string address;  ///< A scene name.
};

struct BookRules {
    std::map<int, int> upRatio;            ///< The chance of a level-up in per cent, by star grade.
    std::map<Attribute, int> strongProps;  ///< The prop that strengthens books of an attribute.
};

struct StoryStep {
    static constexpr int playerAsCommoner = -1;  ///< In the robe of office level 0.
    static constexpr int playerInOffice = -2;
    static constexpr int nobody = 0;

    int scene = 0;
    int role = nobody;  ///< One of the above, or the number of a picture.
    bool isServant = false;
    std::string roleName;
    std::string text;
    std::string sound;  ///< Empty for none, as is `bgm`.
    std::string bgm;
};

struct Story {
    std::vector<StoryStep> begin;
};

/// Someone met on a visit.
struct FindEvent {
    int place = 0;
    int name = 0;        ///< A wife id in visits of type 1, else the number of a townsperson's pictures.
    std::string bMarry;  ///< The line; for a wife, the one before she is the player's.
    std::string aMarry;
};

/// Someone who lives at a place of the town.
struct FindPerson {
    int wifeID = 0;  ///< 0 for someone who is not a wife.
    std::string name;
    std::string ID;  ///< The identity line.
    std::string intro;
    std::string event;  ///< What a meeting brings.
};

enum class SpeakerType { narrator = 0, player = 1, servant = 2, campaign = 3, wife = 4, visit = 5, story = 6 };

struct Speaker {
    SpeakerType roleType{};
    int roleID = 0;
    std::string name;
};

struct PassLine {
    int roleIndex = 0;
    std::string content;
};

/// The dialogues before the campaign's strongholds.
struct PassStory {
    std::map<int, Speaker> roleIndex;
    /// By map, then by stronghold.
    std::map<int, std::map<int, std::vector<PassLine>>> passText;
};

enum class AlliancePosition { none = 0, leader = 1, deputy = 2, elite = 3, member = 4 };

struct AllianceRights {
    bool isOpenBossGold = false;
    bool isOpenBossWealth = false;
    bool isChangeInfo = false;
    bool isAllianceClose = false;
    bool isAlliancePsw = false;
    bool isAllianceQuit = false;
};

struct AlliancePositionRow {
    std::string position;    ///< Its name.
    std::string ewPosition;  ///< The name spread to three characters.
    AllianceRights limit;
};

enum class RulesPage {
    servants = 1,
    campaign,
    visits,
    yamen,
    wives,
    children,
    crusade,
    marriages,
    trade,
    allianceFight,
    exile,
};

struct RuleLine {
    std::string label;  ///< Blanks continue the item above.
    std::string text;
    std::string highlighted;  ///< Only the exile's rules have this and `tail`, which follow the text.
    std::string tail;
};

enum class UnlockType { officeLevel = 1, mapPassed = 2, servants = 3, adultChildren = 4, children = 5 };

struct UnlockCondition {
    UnlockType cType{};
    int cNum = 0;
};

/// A feature that opens during play.
struct SceneUnlock {
    int id = 0;
    std::string name;
    UnlockCondition condition;
    std::string text;
};

/// The tables that the client carries itself. Lists that are read by position are maps from 1.
struct ClientTables {
    std::map<int, ServantPill> servantProps;       ///< By prop id.
    std::map<int, ServantPill> servantPropsIndex;  ///< By `formatNum`.
    std::map<int, BaseAttr> baseAttr;              ///< By the id of an award of kind `player`.
    MailTypes mail;
    std::map<int, Producing> producing;
    std::map<int, JumpTarget> gotoScene;  ///< By the jump key of a mission or activity.
    BookRules book;
    Story story;
    std::map<int, std::string> servantInfo;
    std::set<int> needShowServantListProp;             ///< The props that are used on a chosen servant.
    std::map<int, int> getServantProp;                 ///< The servant that a prop brings.
    std::map<int, std::vector<FindEvent>> findType;    ///< By visit type.
    std::map<int, std::vector<FindPerson>> findIntro;  ///< By place.
    PassStory passStory;
    std::map<AlliancePosition, AlliancePositionRow> alliancePosition;
    std::map<RulesPage, std::vector<RuleLine>> systemRules;
    std::vector<SceneUnlock> sceneUnlockConfig;
    std::map<int, std::vector<std::string>> tDialogTexts;  ///< What each wife says.
    std::vector<std::string> childSpeech;
};

}  // namespace tavorin
