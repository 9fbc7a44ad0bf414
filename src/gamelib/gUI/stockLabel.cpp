/*
 * Shows a stock's points, or the wait for the next one, by reading the stock afresh at each
 * refresh and passing it on to `onRefresh`.
 */
#include "gamelib/gUI/stockLabel.h"

#include <fmt/format.h>

#include "engine/loop/timers.h"

namespace tavorin::gUI {

StockLabel::StockLabel(const Options& options) : Text("", options.style), options_(options) {
    every(1s, {*this, [this] { refresh(); }});
    refresh();
}

void StockLabel::refresh() {
    const Stock stock = options_.read();
    // A moment already past counts as no wait, not a negative one.
    const GameTime wait = std::max<GameTime>(stock.nextPointAt - timelib::getCurTime(), 0);
    setText(options_.prefix + (stock.points > 0 ? fmt::format("{}{}{}", stock.points, options_.separator, stock.maximum)
                                                : timelib::format(wait)));
    options_.onRefresh(stock);
}

}  // namespace tavorin::gUI
