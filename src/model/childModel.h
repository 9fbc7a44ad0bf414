#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/familyTables.h"
#include "tools/timelib.h"

namespace tavorin {

struct WifeModel;

enum class Sex { unknown = 0, boy = 1, girl = 2 };

enum class MarriageStatus {
    single = 0,
    seeking = 1,    ///< A match from the whole server.
    proposing = 2,  ///< To one player.
    refused = 3,
    timedOut = 4,
    married = 5,
    newlyMarried = 6,  ///< The player has not seen the news yet.
};

/// What is known of anybody's child: its four attributes, and enough to show it.
struct Child : Attributes {
    /// Below this level a child is shown and heard as a baby.
    static constexpr int firstMinorLevel = 5;

    int childID = 0;
    std::string nickName;  ///< Empty until it is named.
    bool isAdult = false;
    int imageID = 0;
    Sex sex = Sex::unknown;
    int identityID = 0;  ///< An adult's exam rank, 1 to 7.
    int lv = 0;
    int mommy = 0;  ///< The mother's wife id.

    /// "童生" to "狀元"; empty for any other rank.
    static std::string_view getIdentityName(int identityID);
    std::string_view getIdentityName() const { return getIdentityName(identityID); }
    const ChildIdentityRow* getIdentityConfig() const;
};

struct Spouse : Child {
    GameTime marriageTime = 0;
};

/// One of the player's children.
struct ChildModel : Child {
    int talentLV = 0;
    Amount exp = 0;
    int trainTimes = 0;      ///< The training vitality left.
    GameTime trainTime = 0;  ///< When it last changed.
    int special = 0;
    int twinID = 0;

    MarriageStatus status = MarriageStatus::single;
    Amount requestID = 0;
    GameTime requestTime = 0;
    Amount requestUserID = 0;  ///< The player proposed to.
    std::string requestName;   ///< That player's name; once married, the in-law's.
    Spouse family;

    /// Fills the record from the server's full row of a child.
    void initData(const Row& row);
    /// Replaces `family` from the server's row of a spouse, which may be absent.
    void initFamily(const Row& row);

    int getMaxLV() const;
    /// What it takes to reach a level; nothing past the top.
    std::optional<Amount> getNeedExp() const { return getNeedExp(lv); }
    static std::optional<Amount> getNeedExp(int level);
    bool getIsMarriage() const { return status == MarriageStatus::married || status == MarriageStatus::newlyMarried; }
    WifeModel* getMommy() const;
    /// Sets the exam rank that the child's attributes earn.
    void calIdentityID();

    /// The child's line to its father.
    std::string spaeckText() const;
    /// The name of the sound that goes with it.
    std::string getSoundName() const;
};

}  // namespace tavorin
