/*
 * Builds the shop scene with the player's gold, a countdown for the packages and two tabs, one for
 * single items and one for packages. Choosing a tab clears the content and builds its offers anew
 * from the view model's current lists. The offers share a counter that gives them the model, the
 * effects layer and a way to have the gold redrawn after a purchase.
 */
#include "data/serverData.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/home/shop/offers.h"
#include "ui/ui.h"

namespace tavorin::shop {
namespace {

constexpr int itemsTab = 1;
constexpr Size listSize{701, 1015};
constexpr double offerGap = 10;

class ShopView final : public View<ShopViewModel> {
    void create() override {
        layout_ = add(ui::load("assets/json/shopView.json"));
        objects_ = layout_->f("gContentObjs");
        // Has to exist before the first page is built, since addList() copies this Ref into the
        // counter that the offers keep. Being added after the layout, it lies above it.
        effects_ = add(newGroup());
        layout_->f<ui::Button>("btnClose")->onRelease = gUI::withClick({*this, gUI::homeORmap});
        objects_->f<ui::Button>("btnGold")->onRelease =
            gUI::withClick({*this, [] { gFunc::gotoScene("home.rechargeView"); }});
        showGold();
        showTimeLeft();

        const auto tabs = add(make<gUI::TabBar>({.listener = {*this, [this](int tab) { showPage(tab); }}}));
        tabs->addTab(*objects_->f("gSingle"));
        tabs->addTab(*objects_->f("gPackage"));
        tabs->check(itemsTab);
    }

    void showGold() { objects_->f<Text>("txtGold")->setText(std::to_string(userModel().data.gold)); }

    void showTimeLeft() {
        const FavourableRow* last = serverData().table<FavourableRow>().find(ShopViewModel::getOpenBagId());
        const auto title = layout_->f<Text>("gTitle/txtTitle");
        // getOpenBagId() answers 1 even when there are no packages, so the row may be missing. The
        // title then shows the same words as when the countdown runs out.
        if (!last) return title->setText("已結束");
        gFunc::countDown({.text = title,
                          .stages = {{.end = last->endTime,
                                      .words = gFunc::labelled("距離結束時間："),
                                      .onEnd = {*title, [title] { title->setText("已結束"); }}}},
                          .isCallback = true});
    }

    void showPage(int tab) {
        // The countdown concerns the packages alone, so the title is hidden on the tab of single
        // items.
        layout_->f("gTitle")->isVisible = tab != itemsTab;
        const auto page = objects_->f("gContent");
        page->clear();
        if (tab == itemsTab) return addList<ItemRow>(*page, ShopViewModel::items());
        const std::vector<FavourableRow> packages = ShopViewModel::packages();
        addList<PackageBlock>(*page, packages);
        if (packages.empty()) page->add(newText("暫無特惠禮包活動 請等待官方開啟", {.size = 30}));
    }

    template <class Offer>
    void addList(Group& page, const auto& rows) {
        const Counter counter{model_, effects_, {*this, [this] { showGold(); }}};
        const auto list = page.add(newScrollView({.size = listSize}));
        double y = 0;
        for (const auto& row : rows) {
            // An offer's origin is at its top edge, so `y` is where the next one begins. After a
            // first offer of height 140, the second starts at 150. Heights are measured after
            // construction, because a package grows with its rows of goods.
            y += list->add(make<Offer>(counter, row), {listSize.width / 2, y})->height() + offerGap;
        }
    }

    Ref<ui::Layout> layout_;
    Ref<Group> objects_;
    Ref<Group> effects_;
};

const SceneEntry<ShopView> entry{"home.shopView"};

}  // namespace
}  // namespace tavorin::shop
