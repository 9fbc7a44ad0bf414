/*
 * Keeps the activity bar and its reward boxes in step with the view model. The constructor wires
 * the boxes of the layout, and `redraw` then sets the number, the bar and the picture of each box
 * from the model's present state. Tapping a box claims it if it is due and otherwise previews its
 * contents. After a claim elsewhere the owner calls `advance`, which slides the bar first and
 * redraws on arrival.
 */
#include "scene/home/mission/activityBar.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::missions {
namespace {

constexpr Point boxAwardsPlace{375, 330};

/// What a box may hold.
Ref<Group> newBoxPreview(const ActivityBoxRow& row) {
    constexpr int columns = 4;
    constexpr double rowHeight = 130;
    const int count = static_cast<int>(row.rewardFormat.size());
    // Rounds up to full rows, and the box grows with them: 5 rewards give (5 + 3) / 4 = 2 rows, a
    // height of 280 + 2 * 130 = 540 and a top of -270. The 3 slots left over get icons of an empty
    // award, without the light.
    const int rows = (count + columns - 1) / columns;
    const double height = 280 + rows * rowHeight;
    const double top = -height / 2;

    const auto popup = make<gUI::Popup>(0.7);
    const auto box = popup->panel().add(gUI::createCommonBox(653, height));
    box->addTitle("assets/image/title/title51.png");
    box->btnClose->onRelease = popup->closeAction();
    box->add(newText(fmt::format("解鎖條件：{}點活躍度", row.goal), {.size = 28}), {0, top + 95});
    box->add(newImage("assets/image/other/line.png", {560, 4}), {0, top + 135});
    box->add(newText("有幾率獲得：", {.size = 28, .color = gColor::yellow}), {-268, top + 178}, anchor::left);
    for (int slot = 0; slot < rows * columns; ++slot) {
        const Point place = Point(-210, top + 280) + layout::gridOffset(slot, columns, {140, rowHeight});
        const auto icon = box->add(gUI::createIconWithNum(slot < count ? row.rewardFormat[slot] : AwardTuple{}), place);
        icon->txtNum->isVisible = false;
        if (slot < count) gUI::addBoxLight(*icon);
    }
    popup->popIn();
    return popup;
}

void shake(Node& box) {
    const TweenOptions right{.rotation = 10, .time = 50ms};
    const TweenOptions left{.rotation = -10, .time = 100ms};
    const TweenOptions back{.rotation = 0, .time = 50ms};
    // Twice right, left and back takes 2 * 200ms, and the last step, which changes nothing, is a
    // rest of 500ms, so a round lasts 900ms. The swing to the left has double the time because it
    // covers 20 degrees, not 10.
    tween::chain(box, {right, left, back, right, left, back, {.time = 500ms}}, endless);
}

}  // namespace

// `bar_` is built from the member `gBackBg_`, as the parameter has been moved from by then.
// `gBackBg_` must therefore stay declared before `bar_`.
ActivityBar::ActivityBar(Ref<MissionViewModel> model, Ref<Group> gBackBg)
    : model_(std::move(model)), gBackBg_(std::move(gBackBg)), bar_(gBackBg_->f<Node>("imgProgress")) {
    int position = 0;
    for (const Ref<Node>& box : gBackBg_->f("gPoints")->children()) {
        // Box and row are matched by position, counted from 1. A box of the layout without a row
        // is hidden and gets no handler.
        const ActivityBoxRow* row = serverData().table<ActivityBoxRow>().at(++position);
        box->isVisible = row != nullptr;
        if (row) prepareBox(*box->asGroup(), *row);
    }
    redraw();
}

void ActivityBar::prepareBox(Group& box, const ActivityBoxRow& row) {
    box.f<Text>("txtPoint")->setText(fmt::format("{}活躍", row.goal));
    shake(*box.f<Node>("imgBoxOpen/imgBoxDefault"));
    animations::circle(*box.f<Node>("imgBoxOpen/imgLight"), 15s);
    gFunc::touchRelease(box, gUI::withClick({*this, [this, row] { tapBox(row); }}));
}

void ActivityBar::tapBox(const ActivityBoxRow& row) {
    const auto showAwards = [this](const Awards& awards) {
        add(gUI::createAwardFullEffect(awards), boxAwardsPlace);
        redraw();
    };
    // Only a due box sends a request. One out of reach and one already opened both show the
    // preview. By the time `showAwards` runs the model has noted the goal as opened, so `redraw`
    // shows the box empty.
    if (model_->boxClaim(row.goal) == Claim::due) return model_->reqGetActiveAward(row.goal, {*this, showAwards});
    add(newBoxPreview(row));
}

double ActivityBar::percent() const {
    std::vector<int> goals;
    for (const ActivityBoxRow& row : serverData().table<ActivityBoxRow>()) goals.push_back(row.goal);
    std::vector<double> boxXs;
    for (const Ref<Node>& box : gBackBg_->f("gPoints")->children()) boxXs.push_back(box->x);
    return activityPercent(model_->curActive(), goals, boxXs, bar_->width());
}

void ActivityBar::redraw() {
    gBackBg_->f<Text>("txtActiveNum")->setText(std::to_string(model_->curActive()));
    bar_.setValue(percent());
    int position = 0;
    for (const Ref<Node>& node : gBackBg_->f("gPoints")->children()) {
        const ActivityBoxRow* row = serverData().table<ActivityBoxRow>().at(++position);
        // The boxes from here on have been hidden by the constructor, provided that the rows are
        // numbered without gaps.
        if (!row) break;
        const Claim claim = model_->boxClaim(row->goal);
        const Group& box = *node->asGroup();
        box.f<Node>("imgBox")->isVisible = claim == Claim::notYet;
        box.f<Node>("imgBoxOpen")->isVisible = claim == Claim::due;
        box.f<Node>("imgBoxEmpty")->isVisible = claim == Claim::taken;
    }
}

void ActivityBar::advance() {
    // The model already holds the new points, so `percent` gives the goal of the slide. The number
    // and the boxes change only on arrival, and the blocker must go then too, or the screen would
    // stay blocked.
    const auto arrive = [this, blocker = add(ui::newMaskLayer())] {
        redraw();
        blocker->remove();
    };
    bar_.transitionToValue(percent(), 500ms, {*this, arrive});
}

}  // namespace tavorin::missions
