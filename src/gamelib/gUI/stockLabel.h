#pragma once

#include "engine/display/text.h"
#include "tools/timelib.h"

namespace tavorin::gUI {

/// Something that comes back by itself, a point at a time: energy, stamina, vitality.
struct Stock {
    int points = 0;
    int maximum = 0;
    GameTime nextPointAt = 0;
};

/// Reads "體力：3/10" or, while there is none, "體力：00:29:59". It looks at the stock when made and then every second.
class StockLabel : public Text {
public:
    struct Options {
        std::string prefix;
        std::string separator = "/";
        TextStyle style{.size = 24};
        /// Brings the stock up to date, and gives it.
        Callback<Stock()> read;
        /// After each look, for whatever else follows the stock.
        Callback<void(const Stock&)> onRefresh;
    };

    explicit StockLabel(const Options& options);

    /// Looks now, as after a point was spent.
    void refresh();

private:
    Options options_;
};

}  // namespace tavorin::gUI
