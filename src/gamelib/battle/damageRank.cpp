/*
 * Builds a damage ranking in one pass and hands it back as a plain gUI::Popup. Everything happens
 * in the constructor, which lays the options out on a common box, the plate before the list so
 * that it lies behind, and starts the pop-in last. The options are taken by value, so the columns
 * and callbacks can be moved out of them.
 */
#include "gamelib/battle/damageRank.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

class DamageRank final : public gUI::Popup {
public:
    explicit DamageRank(DamageRankOptions options) : Popup(0.7) {
        const auto box = panel().add(gUI::createCommonBox(700, options.height));
        box->addTitle("assets/image/title/title63.png");
        box->btnClose->onRelease = closeAction();
        box->add(options.headline, options.headlineAt);
        if (options.plate) {
            box->add(ui::newSprite9Image("assets/image/image9/image21.png",
                                         {options.plate->width(), options.plate->height()}, 20),
                     options.plate->centre());
        }
        box->add(make<gUI::RankList>({.size = options.listSize,
                                      .columns = std::move(options.columns),
                                      .rowCount = options.rowCount,
                                      .cellsOf = {*this, std::move(options.cellsOf)},
                                      .look = {.rowHeight = 70, .colors = options.colors}}),
                 options.listAt);
        for (std::size_t k = 0; k < options.ownLine.size(); ++k) {
            const auto& [label, value] = options.ownLine[k];
            // Even k goes left and odd k right, two to a row: k = 3 lands in column 1 of row 1, by
            // default at {-285 + 365, 330 + 46} = {80, 376}.
            const Point at = options.ownAt + Point{static_cast<double>(k % 2) * options.ownPitch.width,
                                                   static_cast<double>(k / 2) * options.ownPitch.height};
            box->add(gUI::createLabelledValue(label, value, k == 0 ? gColor::yellow : gColor::green), at);
        }
        // onShown moves into the callback because options ends with the constructor. It may be
        // empty, and calling an empty std::function would throw.
        popIn({*this, [this, onShown = std::move(options.onShown)] {
                   if (onShown) onShown(*this);
               }});
    }
};

}  // namespace

Ref<gUI::Popup> createDamageRank(DamageRankOptions options) {
    return make<DamageRank>(std::move(options));
}

}  // namespace tavorin
