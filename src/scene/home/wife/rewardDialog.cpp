/*
 * Lists the reward props, one row each, under plates with the wife's favour and charm. Using a
 * prop sends a request; its reply floats the gain over the row and updates the count, the plates
 * and the caller. The dialog stays open, so several props can be used in turn.
 */
#include "scene/home/wife/rewardDialog.h"

#include <fmt/format.h>

#include "gamelib/figures/propIcon.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::wives {
namespace {

constexpr double rowSpacing = 180;
// Grows by one spacing for each row after the first: two props give 530, with rows centred at -50
// and 130.
constexpr double boxHeight = 350 + rowSpacing * (grandRewardProps.size() - 1);

std::string countText(int propID) {
    return fmt::format("數量：{}", userModel().getPropNumber(propID));
}

// Shows one gain only: favour if it is positive, otherwise charm.
void showGain(Group& row, const RewardGain& gain) {
    const std::string words =
        gain.favor > 0 ? "親密度+" + numlib::text(gain.favor) : "魅力值+" + numlib::text(gain.charm);
    const auto text =
        row.add(ui::newStrokeText(words, {.size = 40, .color = gColor::lightWhite, .strokeColor = gColor::black}));
    tween::to(*text, {.y = -100, .time = 1500ms});
    // The fade covers the last 500 ms of the 1500 ms rise, so the text is removed just as both
    // end.
    tween::to(*text, {.alpha = 0, .time = 500ms, .delay = 1000ms, .onComplete = {*text, [text] { text->remove(); }}});
}

}  // namespace

RewardDialog::RewardDialog(Ref<WifeViewModel> model, const WifeModel& wife, Action onRewarded, Action onClosed)
    : model_(std::move(model)), wifeID_(wife.wifeID), onRewarded_(std::move(onRewarded)) {
    const auto box = panel().add(gUI::createCommonBox(724, boxHeight), screen::center + Point(0, -50));
    box->addTitle("assets/image/title/title91.png");
    box->btnClose->onRelease = closeAction(std::move(onClosed));
    // The plates refer to the wife herself, so she must outlive this dialog.
    plates_ = box->add(make<AffectionPlates>(wife, Point(260, 0)), {-130, -boxHeight / 2 + 88});
    double y = -boxHeight / 2 + 215;
    for (const int propID : grandRewardProps) {
        box->add(newRow(propID), {0, y});
        y += rowSpacing;
    }
    popIn();
}

Ref<Group> RewardDialog::newRow(int propID) {
    constexpr double left = -175;
    auto row = newGroup();
    row->add(ui::newSprite9Image("assets/image/image9/image23.png", {660, 164}, 20));
    row->add(propIcon::createIcon(propID), {-250, 0});
    row->add(ui::newStrokeText(PropModel::getPropName(propID),
                               {.size = 28, .color = Color::of(0xfee959), .strokeColor = gColor::black}),
             {left, -42}, anchor::left);
    // Named so that use() can find this text in the row and rewrite it.
    row->add(newText(countText(propID), {.size = 24}), {left, 0}, anchor::left)->name = "txtCount";
    row->add(newText(PropModel::getPropEffect(propID), {.size = 22, .width = 310}), {left, 26}, anchor::topLeft);
    const Action release{*row, [this, propID, &row = *row] { use(propID, row); }};
    row->add(gUI::createCommonButton({.text = "使用", .onRelease = gUI::withClick(release)}), {228, 0});
    return row;
}

// An empty stock ends in a toast, without a request.
void RewardDialog::use(int propID, Group& row) {
    if (userModel().getPropNumber(propID) <= 0) {
        gUI::toast("道具數量不足！");
        return;
    }
    // The count and plates are reread from the models, which must already hold the result.
    // onRewarded_ runs for each successful use, not at closing.
    const auto rewarded = [this, propID, &row](const RewardGain& gain) {
        gMusic().playEffect("get1");
        showGain(row, gain);
        row.f<Text>("txtCount")->setText(countText(propID));
        plates_->refresh();
        onRewarded_();
    };
    model_->reqGrantRewardBeauty(wifeID_, propID, {row, rewarded});
}

}  // namespace tavorin::wives
