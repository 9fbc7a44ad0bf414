#pragma once

#include <vector>

#include "engine/core/json.h"

namespace tavorin {

class ServantModel;

enum class StrikeStatus { free, restorable, exhausted };

/// `upDown`, as the local store keeps it.
enum class StrikeOrder { strongestFirst = 0, weakestFirst = 1 };

constexpr StrikeOrder strikeOrderOf(int upDown) {
    return upDown == 0 ? StrikeOrder::strongestFirst : StrikeOrder::weakestFirst;
}

/// Which servants have struck a boss. Each may do so once, and once more after being restored.
class StrikeRoster {
public:
    struct Entry {
        int servantID = 0;
        int strikes = 0;
        bool isUsed = false;  ///< From a strike until a restore.
    };

    StrikeRoster() = default;
    /// From the rows [servant id, strikes, used flag].
    explicit StrikeRoster(const Json::Array& rows);

    /// That of a servant who has not struck is all zero.
    Entry entryOf(int servantID) const;
    StrikeStatus getServantStatus(int servantID) const;
    /// The player's servants outside exile: the unused, then those used once, then twice; each group by fight value.
    std::vector<ServantModel*> getServantOrder(StrikeOrder order) const;
    /// Only the unused.
    std::vector<ServantModel*> getNotCombat(StrikeOrder order) const;
    /// The first of those, or 0.
    int nextServantID(StrikeOrder order) const;

    void recordStrike(int servantID);
    void restore(int servantID);
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace tavorin
