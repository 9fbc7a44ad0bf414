/*
 * Builds a popup in which the player picks how far to fight and sees the cost beside the funds
 * held. The constructor copies the costs, then makes the count row and the cost line; a change of
 * the count runs showCost(). The button leads to fight(), which checks the funds and sends the
 * request, and the reply informs the caller and closes the popup.
 */
#include "gamelib/ladder/oneKeyPicker.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/ladder/ladderWidgets.h"
#include "tools/layout.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::ladder {

// The parameter is moved from here, so the later initialisers read model_, which is declared
// before them.
OneKeyPicker::OneKeyPicker(Ref<LadderViewModel> model, const Options& options)
    : Popup(options.shade),
      model_(std::move(model)),
      onFought_(options.onFought),
      first_(model_->currentStep()),
      costs_(model_->oneKeyData.value()) {
    const auto box = panel().add(gUI::createCommonBox(650, 400));
    box->addTitle(options.titlePath);
    box->btnClose->onRelease = closeAction();
    addFunds(*box);

    box->add(ui::newSprite9Image("assets/image/image9/image21.png", {600, 200}, 20), {0, 0});
    box->add(newText(options.prompt, {.size = 24}), {0, -74});
    // The row runs over step numbers while costs_ is indexed from 0: with first_ at 5 and three
    // costs it offers 5 to 7, and 7 reads costs_[2].
    steps_ = box->add(make<gUI::CountRow>({.first = first_,
                                           .last = first_ + static_cast<int>(costs_.size()) - 1,
                                           .scale = gUI::CountScale::series,
                                           .hasMarker = true,
                                           .onChange = {*this, [this] { showCost(); }}}),
                      {0, 22});
    // Comes after steps_ is set, since it ends in showCost(), which reads the count.
    addCostLine(*box);
    box->insertWithTag("btnPush",
                       gUI::createCommonButton({.text = model_->terms.name,
                                                .btnType = 36,
                                                .colorHex = "def0f5",
                                                .onRelease = onSameDay(*model_, {*this, [this] { fight(); }})}),
                       {0, 146});
    popIn();
}

void OneKeyPicker::addFunds(Group& box) const {
    constexpr double y = -130;
    box.add(newImage("assets/image/progress/progress1_bg1.png"), {-185, y});
    box.add(newImage(fmt::format("assets/image/res/{}.png", static_cast<int>(model_->terms.currency))), {-278, y});
    box.add(newText(numlib::Y(model_->funds()), {.color = gColor::white}), {-175, y});
}

void OneKeyPicker::addCostLine(Group& box) {
    costLine_ = box.add(newGroup(), {0, 73});
    costLine_->add(newText(fmt::format("消耗{}：", model_->terms.currencyName), {.size = 24}));
    txtCost_ = costLine_->insertWithTag("txtCost", newText("", {.size = 24}));
    costLine_->add(newText("/" + numlib::Y(model_->funds()), {.size = 24}));
    showCost();
}

// A cost equal to the funds is still affordable. The line is centred again because its width
// changes with the number.
void OneKeyPicker::showCost() {
    txtCost_->setText(numlib::Y(cost()));
    txtCost_->setColor(cost() <= model_->funds() ? gColor::hex("5cd603") : gColor::red);
    layout::centerInX(0, costLine_->children());
}

void OneKeyPicker::fight() {
    if (cost() > model_->funds()) {
        gUI::toast(model_->terms.currencyName + "不足！");
        return;
    }
    // Sends the number of the chosen step, not how many steps are fought. remove() comes last,
    // since onFought_ is a member of the picker.
    model_->reqOneKeyFight(steps_->count(), {*this, [this](int stepsWon) {
                                                 onFought_(stepsWon);
                                                 remove();
                                             }});
}

}  // namespace tavorin::ladder
