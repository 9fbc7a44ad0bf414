#pragma once

#include <string_view>

#include "data/awardTuple.h"
#include "scene/map/yamen/yamenViewModel.h"

namespace tavorin::yamen {

/// A combo threshold, in ascending order.
struct ComboRow {
    static constexpr std::string_view table = "yamenCombo";
    static ComboRow parse(const Json& record) {
        return {.WinTimes = record.integer("WinTimes"), .levelID = record.integer("levelID")};
    }

    int WinTimes = 0;
    int levelID = 0;
};

/// The prizes of a combo level, keyed by it.
struct ComboRewardRow {
    static constexpr std::string_view table = "yamenCombo_reward";
    static ComboRewardRow parse(const Json& record) { return {.rewards = parseAwards(record.list("reward"))}; }

    Awards rewards;
};

struct BuffRow {
    static constexpr std::string_view table = "yamenBuff";
    static BuffRow parse(const Json& record) {
        return {{.buffType = record.integer("buffType"),
                 .levelID = record.integer("levelID"),
                 .star = record.amount("star"),
                 .gold = record.amount("gold")}};
    }

    BuffPrice price;
};

/// The prices before the first kill of a fight.
struct FirstBuffRow {
    static constexpr std::string_view table = "yamenBuff_first";
    static FirstBuffRow parse(const Json& record) { return {BuffRow::parse(record).price}; }

    BuffPrice price;
};

}  // namespace tavorin::yamen
