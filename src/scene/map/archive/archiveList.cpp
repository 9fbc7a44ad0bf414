/*
 * Shows one achievement's steps in a popup and lets the player claim the open one. The table asks
 * for rows by index, `fillRow` draws the step and `addMark` puts a stamp, a caption, a picture or
 * a claim button on it. A claim goes through the view model, which updates the achievement; once
 * the stamp has landed the table is reloaded, and the rows are drawn again from the new state. The
 * popup keeps no copy of the progress, only the order of the steps.
 */
#include "scene/map/archive/archiveList.h"

#include <fmt/format.h>

#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::archive {
namespace {

constexpr Size tableSize{637, 760};
constexpr Size plateSize{628, 133};
constexpr double rowHeight = 155;
constexpr Point markPlace{222, 0};

}  // namespace

ArchiveList::ArchiveList(Ref<ArchiveViewModel> model, int achieveID, Action onClose)
    : Popup(0.7), model_(std::move(model)), achieveID_(achieveID) {
    const auto box = panel().add(gUI::createCommonBox(675, 878));
    box->addTitle("assets/image/title/title49.png");
    box->btnClose->onRelease = gUI::withClick({*this, [this, onClose] {
                                                   onClose();
                                                   popOut();
                                               }});

    // The order is fixed now, so that a step stays where it is when it is claimed.
    const auto buildRow = [this, order = achievement().getArchiveDetailList()](Group& slot, int index) {
        // Table indexes start at 1, the order at 0. If 1 of 4 steps is claimed, the order is 2, 3,
        // 4, 1 and the first row shows step 2.
        fillRow(*slot.add(newGroup(), {tableSize.width / 2, rowHeight / 2}), order[index - 1]);
    };
    table_ = box->add(make<TableView>({.size = tableSize,
                                       .rowHeight = rowHeight,
                                       .rowCount = achievement().stepCount(),
                                       .buildRow = {*this, buildRow}}),
                      {0, 20});
    popIn();
}

void ArchiveList::fillRow(Group& row, int number) {
    const Achievement& ladder = achievement();
    const StepState state = ladder.stateOf(number);
    const bool isOpen = state == StepState::open;
    const Color color = state == StepState::notYetOpen ? gColor::gray : gColor::lightWhite;
    // Green or red tells whether the goal is met, and only on the open step; on other rows the
    // progress takes the colour of the rest of the text.
    const Color progressColor = !isOpen ? color : ladder.canClaim() ? gColor::green : gColor::red;

    row.add(
        ui::newSprite9Image(isOpen ? "assets/image/bg/bg93.png" : "assets/image/image9/image23.png", plateSize, 20));
    const auto heading =
        row.add(newText(fmt::format("{}.{}", number, ladder.config->name), {.size = 26, .color = color}), {-292, -34},
                anchor::left);
    row.add(newText(fmt::format("({})", ladder.progressText(number)), {.color = progressColor}),
            {heading->bounds().right + 4, heading->y}, anchor::left);
    const auto label = row.add(newText("獎勵：", {.color = color}), {-292, -6}, anchor::topLeft);
    row.add(newText(gFunc::getAwardToStr(ladder.step(number).rewardFormat), {.color = color, .width = 360}),
            {label->bounds().right, label->y}, anchor::topLeft);
    addMark(row, state);
    // Greyed last, when all the parts of the row, its mark included, are in place.
    if (state == StepState::notYetOpen) row.setGray();
}

void ArchiveList::addMark(Group& row, StepState state) {
    // The seal is made in every state, not just for claimed steps, because `claim` needs it as the
    // target of its animation and shows it afterwards.
    const auto seal = row.add(gUI::newClaimStamp(state == StepState::claimed), markPlace);
    if (state == StepState::notYetOpen) row.add(newText("未完成", {.size = 26, .color = gColor::gray}), markPlace);
    if (state != StepState::open) return;
    // The step is open but its goal is not reached: a picture takes the button's place, so no
    // claim can be sent from here.
    if (!achievement().canClaim()) {
        row.add(newImage("assets/image/tip/tip49.png"), markPlace);
        return;
    }
    const auto button = row.add(gUI::createCommonButton({.text = "領取", .width = 153, .height = 64}), markPlace);
    button->btn->onRelease = gUI::withClick({*button, [this, button, seal] { claim(button, seal); }});
}

void ArchiveList::claim(const Ref<Node>& button, const Ref<Node>& seal) {
    // A list still gliding would carry the row away from under the stamp.
    table_->stopFling();
    const auto stamp = [this, button, seal](const Awards& awards) {
        // Hidden when the awards arrive, not at the click, so the button stays for as long as
        // there is no answer.
        button->isVisible = false;
        // The blocking layer is made in the capture, that is, before the animation starts and not
        // when the stamp lands. It therefore covers the popup until the reload is done.
        const auto landed = [this, seal, awards, blocker = add(ui::newMaskLayer())] {
            add(gUI::createAwardFullEffect(awards), seal->localToContent() - Point(60, 0));
            seal->isVisible = true;
            // The reload replaces the rows, including this button and seal, so it comes after the
            // seal is shown. The blocker goes last, when the new rows are in place.
            after(10ms, {*this, [this, blocker] {
                             table_->reload();
                             blocker->remove();
                         }});
        };
        animations::sealEffect(*this, *seal, {.onListener = {*this, landed}});
    };
    model_->reqArchiveAwards(achieveID_, {*this, stamp});
}

}  // namespace tavorin::archive
