/*
 * Runs the recharge store on the parts that a skin supplies: the top bar, two tabs with their
 * pages, and the showing of a finished purchase. A tap on a product starts the purchase in the
 * view model, whose answer leads to showPurchase(). Orders left open earlier end there too. The
 * store remembers the gold and level last shown, because the player's data has already changed
 * when an answer arrives and the animations need the old values to start from.
 */
#include "scene/home/recharge/store.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "sdks/sdk.h"
#include "tools/animations.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::recharge {
namespace {

constexpr int goldPacks = 6;
constexpr int productsTab = 1;
constexpr Milliseconds barTime = 500ms;

const VipRow* levelAfter(int vipLV) {
    return serverData().table<VipRow>().after(vipLV);
}

Ref<Node> newNextLevelLine(const VipRow& next, std::string_view currency) {
    // A negative total counts as 0. With 250 recharged and a threshold of 600, 350 are missing.
    const Amount missing = next.minRMB - std::max<Amount>(userModel().data.RMB, 0);
    return ui::newMultiText({.texts = {fmt::format("再充值 {}{} 元，即可解鎖 ", currency, missing),
                                       {fmt::format("VIP{}", next.vipLV), gColor::yellow},
                                       " 特權"},
                             .size = 26});
}

}  // namespace

void Store::create() {
    sdk().goStore();
    // Everything below draws into the skin's parts, so this has to come first.
    skin_ = drawSkin();
    skin_.btnClose->onRelease = gUI::withClick({*this, gUI::homeORmap});
    shownGold_ = userModel().data.gold;
    shownVipLV_ = userModel().data.vipLV;
    skin_.txtGold->setText(std::to_string(shownGold_));
    refreshTopMsg();

    const auto tabs = add(make<gUI::TabBar>({.listener = {*this, [this](int tab) { showPage(tab); }}}));
    tabs->addTab(*skin_.productsTab, skin_.tabLook);
    tabs->addTab(*skin_.privilegesTab, skin_.tabLook);
    tabs->check(productsTab);

    // The level is captured now, as the one from which a late verification may raise the player.
    model_->recheckOrderList(
        {*this, [this, vipLV = shownVipLV_](bool vipChanged) { showPurchase(vipLV, vipChanged); }});
}

void Store::refreshTopMsg() {
    const PlayerData& player = userModel().data;
    const VipRow* next = levelAfter(player.vipLV);
    skin_.badge->clear();
    skin_.badge->add(playerFigure::createVipImg());
    // At the top level there is no share, and the bar stands full.
    skin_.bar.setValue(nextLevelShare().value_or(100));
    skin_.txtProgress->setText(fmt::format("{}/{}", player.RMB, next ? std::to_string(next->minRMB) : "Max"));
    skin_.nextLevelLine->clear();
    if (next) skin_.nextLevelLine->add(newNextLevelLine(*next, skin_.privileges.currency), {}, anchor::center);
}

void Store::showPage(int tab) {
    // Each switch rebuilds the page, so the privileges always show the level that the player has
    // by then.
    skin_.page->clear();
    if (tab == productsTab) {
        for (int index = 1; index <= goldPacks; ++index) addProduct(index);
    } else {
        skin_.page->add(newPrivilegeList(skin_.privileges), {}, anchor::top);
    }
}

void Store::addProduct(int index) {
    const Point place = layout::gridCentre(index - 1, 2, skin_.productPitch);
    const auto card = skin_.page->insertWithTag(fmt::format("product{}", index), newProductCard(index), place);
    // Holds the mark and the id themselves: by the time a payment answers, showPage() may have
    // cleared the card from the page.
    const auto refreshDouble = [mark = card->f<Node>("double"), productID = Sdk::getProductList()[index - 1].id] {
        mark->isVisible = !RechargeViewModel::isDouble(productID);
    };
    refreshDouble();

    const auto buy = [this, index, refreshDouble] {
        // Taken at the tap, before the purchase can raise the level.
        const auto finish = [this, refreshDouble, vipLV = userModel().data.vipLV](bool vipChanged) {
            refreshDouble();
            showPurchase(vipLV, vipChanged);
        };
        RechargeViewModel::lordBox(index, {*this, finish});
    };
    gFunc::setTap(*card, gUI::withClick({*this, buy}), {.pressedScale = 0.95});
}

void Store::showPurchase(int formerVipLV, bool vipChanged) {
    const PlayerData& player = userModel().data;
    // A payment may answer while the last one is still being shown; this showing then stands for both.
    discard(blocker_);
    blocker_ = add(ui::newMaskLayer());
    // The first level stays until it is celebrated: rises from 1 to 2 and from 2 to 3 during one
    // showing are celebrated as one from 1 to 3.
    if (vipChanged && !risenFrom_) risenFrom_ = formerVipLV;
    // Puts the old amount back as the start of the count and remembers the new one. From 100 to
    // 160, the text begins at 100 while `shownGold_` is already 160.
    skin_.txtGold->setText(std::to_string(std::exchange(shownGold_, player.gold)));
    animations::changeTextValue(*skin_.txtGold, {.toValue = static_cast<double>(player.gold)});

    const int barVipLV = std::exchange(shownVipLV_, player.vipLV);
    // After a rise the bar first fills up for the old level; refreshTopMsg() then sets the share
    // towards the next.
    const double share = barVipLV != player.vipLV ? 100 : nextLevelShare().value_or(1);
    const auto finish = [this] {
        discard(blocker_);
        refreshTopMsg();
        // The exchange empties the field, so a rise is celebrated once.
        if (const auto former = std::exchange(risenFrom_, {})) gUI::VIPUp(*former, userModel().data.vipLV);
    };
    skin_.bar.transitionToValue(levelAfter(barVipLV) ? share : 0, barTime, {*this, finish});
}

}  // namespace tavorin::recharge
