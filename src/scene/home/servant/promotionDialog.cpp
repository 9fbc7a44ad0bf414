/*
 * Sets the present grade beside the next one, lists the price and sends the promotion request.
 * Building the price list also settles isAffordable_, which promote reads when the button is
 * pressed. On success the screen is refreshed, the celebration is scheduled and the dialog removes
 * itself.
 */
#include "scene/home/servant/promotionDialog.h"

#include <fmt/format.h>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/home/servant/promotionCelebration.h"
#include "ui/ui.h"

namespace tavorin::servants {
namespace {

Ref<Group> newGrade(std::string_view label, const ServantHonorRow& grade, Color color) {
    const TextStyle style{.size = 28, .color = color};
    auto block = newGroup();
    block->add(ui::newSprite9Image("assets/image/image9/image24.png", {280, 120}, 20));
    // The box is 280 wide about its centre, so -112 starts the text 28 in from the left edge.
    block->add(newText(fmt::format("{}{}", label, grade.name), style), {-112, -22}, anchor::left);
    block->add(newText(fmt::format("等級上限：{}", grade.maxServantLV), style), {-112, 22}, anchor::left);
    return block;
}

}  // namespace

// The row is copied into next_, so the dialog does not depend on the caller's row. The training
// context is held by reference and must outlive the dialog.
PromotionDialog::PromotionDialog(const Training& training, const ServantHonorRow& next)
    : Popup(0.7), training_(training), next_(next) {
    const auto box = panel().add(gUI::createCommonBox(680, 900));
    box->addTitle("assets/image/title/title58.png");
    box->btnClose->onRelease = closeAction();
    box->add(servantFigure::createFullBody(training.servant.servantID), {-155, -205})->setScale(0.8);
    box->add(servantFigure::createImageName(training.servant.servantID), {-155, 20});
    addGrades(*box);
    addCosts(*box);
    box->add(gUI::createCommonButton(
                 {.text = "提拔", .btnType = 13, .onRelease = gUI::withClick({*this, [this] { promote(); }})}),
             {0, 375});
    popIn();
}

void PromotionDialog::addGrades(Group& box) {
    constexpr double x = 165;
    // A servant without a row for its grade gets only the next grade shown.
    if (const ServantHonorRow* present = training_.servant.getHonorConfig())
        box.add(newGrade("當前身份：", *present, gColor::lightWhite), {x, -290});
    box.add(newImage("assets/image/servant/promotionArrow.png"), {x, -180});
    box.add(newGrade("提拔身份：", next_, gColor::green), {x, -70});
}

void PromotionDialog::addCosts(Group& box) {
    constexpr double pitch = 150;
    box.add(ui::newSprite9Image("assets/image/image9/image24.png", {610, 250}, 20), {0, 195});
    box.add(newText("提拔所需道具", {.size = 28, .color = gColor::yellow}), {0, 105});
    // Centres the row of icons: one cost stands at 0, two at -75 and 75, three at -150, 0 and 150.
    // The count becomes a double before 1 is taken off, so an empty list does not wrap around.
    double x = -pitch * (static_cast<double>(next_.needFormat.size()) - 1) / 2;
    for (const AwardTuple& cost : next_.needFormat) {
        const bool isHeld = userModel().canAfford(cost);
        // One cost that cannot be met turns the flag off for good. With no costs it stays true.
        isAffordable_ = isAffordable_ && isHeld;
        // The icon's own number is hidden because the text below gives the held and needed
        // amounts.
        box.add(gUI::createIconWithNum(cost), {x, 200})->txtNum->isVisible = false;
        box.add(newText(fmt::format("{}/{}", userModel().getCurNumber(cost), cost.amount),
                        {.size = 24, .color = isHeld ? gColor::green : gColor::red}),
                {x, 285});
        x += pitch;
    }
}

void PromotionDialog::promote() {
    if (!isAffordable_) {
        gUI::toast("道具不足！");
        return;
    }
    const Training& training = training_;
    // Tied to the screen and free of this, since the celebration has to appear after the dialog
    // has gone. The local reference lets the lambda capture the context without the dialog.
    const Action celebrate{training.screen,
                           [&training] { training.screen.add(make<PromotionCelebration>(training.servant)); }};
    training.model.reqPromote(training.servant.servantID, next_.needFormat, {*this, [this, celebrate] {
                                                                                 training_.refreshServantDetail();
                                                                                 after(100ms, celebrate);
                                                                                 // Comes last, as the steps before it still use the
                                                                                 // dialog.
                                                                                 remove();
                                                                             }});
}

}  // namespace tavorin::servants
