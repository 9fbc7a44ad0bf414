#pragma once

#include "engine/display/text.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/navigation.h"
#include "scene/home/recharge/privilegeList.h"
#include "scene/home/recharge/rechargeViewModel.h"

namespace tavorin::recharge {

/// All that the recharge store does. Each skin derives from it and says how it looks.
class Store : public View<RechargeViewModel> {
protected:
    /// What a skin has drawn, and how the pages that it leaves to the store are to look.
    struct Skin {
        Ref<ui::Button> btnClose;
        Ref<Text> txtGold;
        Ref<Text> txtProgress;
        gUI::MaskedBar bar;
        Ref<Group> badge;
        Ref<Group> nextLevelLine;
        /// Its origin is the middle of the page's top edge.
        Ref<Group> page;
        Ref<Group> productsTab;
        Ref<Group> privilegesTab;
        gUI::TabOptions tabLook;
        /// From one product's card to the next, across and down.
        Size productPitch;
        PrivilegeLook privileges;
    };

    virtual Skin drawSkin() = 0;
    /// The card of the product at `index`, from 1. Its child "double" is the mark of a first purchase.
    virtual Ref<Group> newProductCard(int index) const = 0;

private:
    void create() final;
    void refreshTopMsg();
    void showPage(int tab);
    void addProduct(int index);
    /// Counts the gold up, moves the bar and then celebrates a new level.
    void showPurchase(int formerVipLV, bool vipChanged);

    Skin skin_;
    Ref<Node> blocker_;
    /// The level from which the player has risen, until that is celebrated.
    std::optional<int> risenFrom_;
    // As the last animation left them.
    Amount shownGold_ = 0;
    int shownVipLV_ = 0;
};

}  // namespace tavorin::recharge
