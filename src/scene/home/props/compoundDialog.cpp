/*
 * Shows one recipe in a popup and makes its product on request. The box, product, countdown and
 * button are built once; the materials and the times left sit in a group of their own that
 * showNeeds replaces. A tap leads through compound to the view model, and its callback refreshes
 * that group, plays the award effect and then tells the owner. The button has to exist before
 * showNeeds runs, because the line with the times left takes its height.
 */
#include "scene/home/props/compoundDialog.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/grid.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::bag {
namespace {

constexpr int materialsPerRow = 4;
constexpr Size materialPitch{120, 150};
constexpr double materialsTop = 235;
constexpr double textLeft = -165;

Ref<Group> newMaterial(const AwardTuple& material) {
    constexpr double widest = materialPitch.width - 6;
    auto cell = newGroup();
    const auto icon = cell->add(gUI::createIconWithNum(material));
    // The icon's own number is hidden, as the text below gives the amount held and the amount
    // needed.
    icon->txtNum->isVisible = false;
    const std::string held = numlib::Y(static_cast<double>(userModel().getCurNumber(material)));
    const auto count =
        cell->add(newText(fmt::format("({}/{})", held, material.amount),
                          {.size = 28, .color = userModel().canAfford(material) ? gColor::green : gColor::red}),
                  {0, 75});
    // Shrinks a text that is too wide for its cell but never enlarges one: the limit is 120 - 6 =
    // 114, so a width of 152 is scaled to 0.75 and a width of 100 stays.
    count->setScale(std::min(1.0, widest / count->width()));
    return cell;
}

}  // namespace

CompoundDialog::CompoundDialog(Ref<PropsViewModel> model, const Recipe& recipe, Action onMade)
    : Popup(0.7), model_(std::move(model)), recipe_(recipe), onMade_(std::move(onMade)) {
    // A second row of materials makes the box 30 taller.
    const double height = hasManyMaterials() ? 570 : 540;
    const auto box = panel().add(gUI::createCommonBox(710, height));
    box->addTitle("assets/image/title/title79.png");
    box->btnClose->onRelease = closeAction();
    // Moved up by half the height, so the places below are measured from the top edge and hold for
    // both box sizes. The button alone follows the height, at 470 or 500.
    body_ = box->add(newGroup(), {0, -height / 2});
    addProduct();
    if (recipe.isOpenLimit()) addCountdown();
    body_->add(newText("合成材料：", {.size = 26, .color = gColor::yellow}), {-315, materialsTop + 56}, anchor::left);
    button_ = body_->insertWithTag(
        "btnCompound",
        gUI::createCommonButton(
            {.text = "合成", .btnType = 36, .onRelease = gUI::withClick({*this, [this] { compound(); }})}),
        {0, height - 70});
    showNeeds();
    popIn();
}

bool CompoundDialog::hasManyMaterials() const {
    // Four materials still fit in one row; the fifth brings the taller box and the scrolling.
    return recipe_.materialFormat.size() > materialsPerRow;
}

void CompoundDialog::addProduct() {
    body_->add(ui::newSprite9Image("assets/image/image9/image24.png", {640, 150}, 20), {0, 138});
    body_->add(gUI::createIconWithNum(recipe_.productFormat), {-243, 138});
    body_->add(newText(userModel().getFormatName(recipe_.productFormat), {.size = 28, .color = gColor::orange}),
               {textLeft, 110}, anchor::left);
    // The explanation is broken into lines of 450, and the first is shown, with dots if more
    // follow. The label in front keeps the text from being empty.
    const auto lines = common::uWidth("效果：" + itemExplain(recipe_.productFormat), 450, 24);
    body_->add(newText(lines.front() + (lines.size() > 1 ? "..." : ""), {.size = 24}), {textLeft, 164}, anchor::left);
}

void CompoundDialog::addCountdown() {
    const auto timeLeft = body_->add(newText("", {.size = 22, .color = gColor::green}), {300, 110}, anchor::right);
    gFunc::countDown(timeLeft, recipe_.aEnd);
}

void CompoundDialog::showNeeds() {
    // Making a product changes what the player holds, so the whole group is thrown away and built
    // again, not updated text by text.
    discard(needs_);
    needs_ = body_->add(newGroup());
    const auto list =
        needs_->add(newScrollView({.size = {500, materialsHeight()}}), {textLeft - 15, materialsTop}, anchor::topLeft);
    // A single row fits in the view, so there is nothing to scroll.
    list->isLocked = !hasManyMaterials();
    int index = 0;
    for (const AwardTuple& material : recipe_.materialFormat) {
        // The sixth material has index 5, which is column 1 of row 1, so its cell lies at 70 + 120
        // = 190 and 58 + 150 = 208.
        list->add(newMaterial(material), Point(70, 58) + layout::gridOffset(index, materialsPerRow, materialPitch));
        ++index;
    }

    // A recipe without a limit ends here and shows no line about times left.
    if (!recipe_.isLimited()) return;
    const ui::TextPiece makesLeft(fmt::format("{}/{}", recipe_.timesLeft(), recipe_.maxTimes),
                                  recipe_.isExhausted() ? gColor::red : gColor::color3);
    needs_->add(ui::newMultiText({.texts = {"合成上限：", makesLeft}, .size = 24}), {110, button_->y}, anchor::left);
}

void CompoundDialog::compound() {
    // A used-up limit is answered with a toast, and no request is sent.
    if (recipe_.isExhausted()) {
        gUI::toast("已達合成上限！");
        return;
    }
    // Runs once the product has been made. The needs are refreshed first, and onMade_ comes last,
    // when the dialog is already up to date.
    const auto showProduct = [this] {
        showNeeds();
        add(gUI::createAwardFullEffect({recipe_.productFormat}), button_->localToContent());
        onMade_();
    };
    model_->reqCompound(recipe_, {*this, showProduct});
}

}  // namespace tavorin::bag
