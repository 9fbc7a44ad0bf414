#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/attribute.h"
#include "data/awardTuple.h"
#include "data/serverData.h"

namespace tavorin {

/// What a wife's skill does for a servant.
struct WifeSkillEffect {
    bool isAttributeBonus = false;  ///< Other kinds of effect mean nothing to the client.
    int servantID = 0;
    int attributeCode = 0;              ///< 1 to 4 that attribute, 5 all of them, 6 to 11 a pair.
    std::vector<Attribute> attributes;  ///< Those that the code selects.
    bool isPercentage = false;          ///< Of the base attribute; otherwise a flat amount.
    double amountPerLevel = 0;
};

struct WifeSkillRow {
    static WifeSkillRow parse(const Json& record);

    Amount favor = 0;  ///< The favour from which the skill works.
    std::string name;
    WifeSkillEffect effectFormat;
    int maxLV = 0;
    int skillID = 0;
    int skillType = 0;  ///< The key of its costs in `wifeSkillExp`.
};

/// By wife id.
struct WifeRow {
    static constexpr std::string_view table = "wife";
    static WifeRow parse(const Json& record);

    int wifeID = 0;
    std::string name;
    Amount favor = 0;
    std::string info;
    std::string unLock;  ///< How she is met.
    std::string sIdentity;
    std::vector<WifeSkillRow> skill;
    int place = 0;
    Amount charm = 0;
};

/// The price of a luck turn for a luck from `min` to `max`.
struct FindLuckGoldRow {
    static constexpr std::string_view table = "findLuckGold";
    static FindLuckGoldRow parse(const Json& record);

    int min = 0;
    int max = 0;
    Amount luckGold = 0;
};

/// By level.
struct ChildExpRow {
    static constexpr std::string_view table = "childExp";
    static ChildExpRow parse(const Json& record);

    int lv = 0;
    Amount exp = 0;  ///< What it takes to reach this level.
};

/// The exam rank of a child whose total attribute lies from `min` to `max`, by rank.
struct ChildIdentityRow {
    static constexpr std::string_view table = "childIdentity";
    static ChildIdentityRow parse(const Json& record);

    int identityID = 0;
    Amount min = 0;
    Amount max = 0;
    Amount marryGold = 0;
    Awards marryFormat;
    Awards marryRewardFormat;
};

}  // namespace tavorin
