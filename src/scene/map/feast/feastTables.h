#pragma once

#include <string_view>

#include "data/awardTuple.h"
#include "engine/core/json.h"

/// The feasts' rule tables.
namespace tavorin::feast {

enum class JoinType { goldGift = 1, richGoldGift, propGift, disruption };

/// A kind of feast, by its position: 1 the family feast, 2 the official feast.
struct FeastBaseRow {
    static constexpr std::string_view table = "feastBase";
    static FeastBaseRow parse(const Json& record);

    int feastType = 0;
    std::string name;
    Amount holdGold = 0;
    Awards holdFormat;
    int seatNum = 0;
    std::int64_t expiredSeconds = 0;
};

/// A way to take a seat, by its position.
struct FeastJoinRow {
    static constexpr std::string_view table = "feastJoin";
    static FeastJoinRow parse(const Json& record);

    int joinType = 0;
    std::string name;
    /// The first is the cost that is shown and tested.
    Awards joinFormat;
    /// Negative for a disruption.
    Amount holdScore = 0;
};

struct FeastExchangeRow {
    static constexpr std::string_view table = "feastExchangeDic";
    static FeastExchangeRow parse(const Json& record);

    int exchangeID = 0;
    Awards exchangeFormat;
    Awards costFormat;
};

/// The join type's `holdScore` by position; 0 for an unknown type.
Amount scoreOfPosition(int joinType);
/// By the `joinType` column.
Amount scoreOfJoinType(int joinType);

}  // namespace tavorin::feast
