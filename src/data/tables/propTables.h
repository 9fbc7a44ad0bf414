#pragma once

#include <string>
#include <string_view>

#include "data/awardTuple.h"
#include "data/serverData.h"
#include "tools/timelib.h"

namespace tavorin {

/// How the bag treats a prop. Any value above 0 marks one that is shown with a sell button.
enum class PropStatus {
    specialHead = -4,  ///< Using it changes the player's figure.
    unlisted = -3,
    costume = -2,  ///< A costume or title, which is worn and taken off.
    usable = -1,
    inert = 0,
};

/// By prop id.
struct PropRow {
    static constexpr std::string_view table = "props";
    static PropRow parse(const Json& record);

    int propID = 0;
    std::string name;
    int sort = 0;
    std::string effect;
    PropStatus status{};
    bool isExpired = false;       ///< True for a prop with a lifetime.
    GameTime expiredSeconds = 0;  ///< That lifetime.
    std::string propUrl;          ///< Where to download an icon that the client lacks; may be empty.
    int propVer = 0;
    int isMultiUse = 0;  ///< 1: used one at a time. Above 5: the most that one use may take.
};

/// A single item of the gift shop.
struct GiftRow {
    static constexpr std::string_view table = "gift";
    static GiftRow parse(const Json& record);

    int giftID = 0;
    AwardTuple propFormat;
    GameTime startTime = 0;
    GameTime endTime = 0;
    Amount cost = 0;
    int buyTimes = 0;  ///< The purchase limit; -1 for none.
    int vip = 0;
    int sort = 0;
};

/// A package of the gift shop, by gift id.
struct FavourableRow {
    static constexpr std::string_view table = "favourable";
    static FavourableRow parse(const Json& record);

    int giftID = 0;
    std::string name;
    Awards giftFormat;
    Amount cost = 0;
    GameTime startTime = 0;
    GameTime endTime = 0;
    int sort = 0;
    int buyTimes = 0;  ///< The purchase limit; -1 for none.
    int vip = 0;
};

}  // namespace tavorin
