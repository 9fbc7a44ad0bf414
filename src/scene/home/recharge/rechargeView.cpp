/*
 * One skin of the recharge store: it maps a layout file to the parts that Store fills, and draws a
 * product's card. Store calls drawSkin() once while it is being created and newProductCard()
 * whenever it draws the products page. What happens on a tap or after a payment is left to Store.
 */
#include <fmt/format.h>

#include "gamelib/gUI/numImg.h"
#include "scene/home/recharge/store.h"
#include "sdks/sdk.h"
#include "ui/ui.h"

namespace tavorin::recharge {
namespace {

constexpr int firstPackPicture = 32;

class RechargeView final : public Store {
    Skin drawSkin() override {
        const auto layout = add(ui::load("assets/json/rechargeView.json"));
        const auto top = layout->f("gObj");
        // `tabLook` is not set here and keeps its defaults. The currency ends in a space because
        // the texts put the sum straight after it, as in "CNY 30".
        return {.btnClose = layout->f<ui::Button>("btnClose"),
                .txtGold = top->f<Text>("txtGold"),
                .txtProgress = top->f<Text>("txtProgress"),
                .bar = gUI::pakProgress(top->f<Node>("imgProgress")),
                .badge = top->f("gTopContent/gBadge"),
                .nextLevelLine = top->f("gTopContent/gNextLevel"),
                .page = layout->f("gContent"),
                .productsTab = top->f("gRecharge"),
                .privilegesTab = top->f("gVip"),
                .productPitch = {350, 284},
                .privileges = {.size = {704, 850},
                               .cardPath = "assets/image/recharge/privilegeCard.png",
                               .litInk = gColor::lightWhite,
                               .greyInk = gColor::gray,
                               .currency = "CNY ",
                               .mentionsSkipping = true}};
    }

    Ref<Group> newProductCard(int index) const override {
        // `index` counts from 1, the list from 0.
        const Product& product = Sdk::getProductList()[index - 1];
        auto card = newGroup();
        // Product 1 has picture bg32, product 6 has bg37.
        card->add(newImage(fmt::format("assets/image/bg/bg{}.png", firstPackPicture + index - 1)));
        card->add(ui::newStrokeText(fmt::format("{}元寶", product.gold),
                                    {.size = 32, .color = gColor::deepYellow, .strokeColor = gColor::black}),
                  {0, 46});
        // The price is divided by 100 and the decimals are fixed text: 600 becomes "C6.00".
        card->add(gUI::createNumImg(fmt::format("C{}.00", product.price / 100), {.imgType = 4}), {0, 98},
                  anchor::center);
        // Store finds the mark by this tag and hides it once the product has been bought.
        const auto mark = card->insertWithTag("double", newGroup(), {-112, -84});
        mark->add(newImage("assets/image/bg/bg40.png"));
        mark->add(newImage("assets/image/tip/tip14.png"));
        return card;
    }
};

const SceneEntry<RechargeView> entry{"home.rechargeView"};

}  // namespace
}  // namespace tavorin::recharge
