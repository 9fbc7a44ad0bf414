/*
 * Shows the players who have asked to join the alliance and lets them be accepted or refused,
 * singly or all at once. The popup works on its own copy of the applicants: an answer goes out as
 * a request through the stage's model, and when the reply is in, the row slides off, the applicant
 * is erased and the list is drawn anew from what is left. `drawList` is the one place that builds
 * rows, and `rows_` ties them to their applicants until the next drawing. The caller's
 * `refreshDot` runs after such a redraw.
 */
#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/switch.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/alliance/managePages.h"
#include "scene/map/alliance/personRow.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr Size listSize{650, 893};
// Counted from centre to centre: a row is 170 high, so a step of 190 leaves a gap of 20.
constexpr double rowStep = 190;
constexpr Point listPlace{375, 680};
constexpr Milliseconds slideTime = 200ms;

// The stage is kept by reference and has to outlive the page. The applicants are taken by value
// and moved in, so erasing one here does not touch the caller's list.
class ApplyPage final : public gUI::Popup {
public:
    ApplyPage(AllianceStage& stage, std::vector<PersonRow> applicants, Action refreshDot, Action onClosed)
        : Popup(0.7), stage_(stage), applicants_(std::move(applicants)), refreshDot_(std::move(refreshDot)) {
        const auto box = panel().add(gUI::createCommonBox(725, 1150));
        box->addTitle("assets/image/scene/alliance/title/title8.png");
        // Closing refreshes the stage, which also covers the refusals, as these do not refresh it
        // themselves.
        box->btnClose->onRelease = gUI::withClick({*this, [this, onClosed] {
                                                       stage_.refresh();
                                                       popOut(onClosed);
                                                   }});
        panel().add(newText("允許其他玩家隨機加入：", {.size = 24}), {80, 190}, anchor::left);
        switch_ = panel().insertWithTag("switchRandom",
                                        gUI::createSwitch({.isON = stage.model().allianceInfo.isRandom,
                                                           .listener = {*this, [this](bool) { flipRandom(); }}}),
                                        {600, 190});
        // `list_` and `count_` have to be set before the constructor calls `drawList`, which
        // writes to both.
        list_ = panel().add(newScrollView({.size = listSize}), listPlace);
        count_ = panel().add(newText("", {.size = 24}), {60, 1175}, anchor::left);
        panel().insertWithTag("btnRefuseAll",
                              gUI::createCommonButton(
                                  {.text = "一鍵拒絕", .onRelease = gUI::withClick({*this, [this] { refuseAll(); }})}),
                              {570, 1175});
        drawList();
        popIn();
    }

private:
    void flipRandom() {
        // The command only toggles, so a failed one leaves the switch where the setting really is.
        AllianceViewModel& model = stage_.model();
        // The first callback is empty because the switch already stands where the tap put it; the
        // second reads the flag back from the model.
        model.reqIsON({*this, [] {}}, {*this, [this] { switch_->setIsON(stage_.model().allianceInfo.isRandom); }});
    }

    // Rebuilds everything from `applicants_`. `rows_` is emptied together with the scroll view,
    // before the early return for an empty list, so it never keeps a group that has left the list.
    void drawList() {
        list_->clear();
        rows_.clear();
        count_->setText(fmt::format("申請人數：{}", applicants_.size()));
        if (applicants_.empty()) {
            list_->add(newText("暫時無玩家申請", {.size = 35}), {listSize.width / 2, listSize.height / 2},
                       anchor::center);
            return;
        }
        for (int index = 0; const PersonRow& applicant : applicants_) {
            // The centre of a row is 20 of margin plus half its height of 170, so 105 for index 0,
            // then 295 and 485.
            const auto row = list_->add(
                newPersonRow(applicant,
                             {.size = {630, 170},
                              .title = applicant.nickName,
                              .titleColor = gColor::hex("ffe5b2"),
                              .titleBadge = playerFigure::createVipOrHonrImg(applicant.vipLV, applicant.honorID),
                              .lines = {{"勢力：", std::to_string(applicant.influence)},
                                        {"官品：", UserModel::getOfficeName(applicant.officeLV)}},
                              .labelColor = gColor::blueGray,
                              .valueColor = gColor::green}),
                {listSize.width / 2, 20 + 85 + index * rowStep});
            // Copied out because the button closures outlive the loop, and `applicants_` changes
            // under them.
            const Amount userID = applicant.userID;
            row->add(gUI::createCommonButton(
                         {.text = "接受",
                          .width = 132,
                          .height = 54,
                          .size = 20,
                          .onRelease = gUI::withClick({*this, [this, userID] { answer(userID, true); }})}),
                     {225, -35});
            row->add(gUI::createCommonButton(
                         {.text = "拒絕",
                          .width = 132,
                          .height = 54,
                          .size = 20,
                          .btnType = 13,
                          .onRelease = gUI::withClick({*this, [this, userID] { answer(userID, false); }})}),
                     {225, 35});
            rows_.emplace_back(userID, row);
            ++index;
        }
        // Three rows give 20 + 3 * 190 = 590. The last one ends at 570, so the margin of 20 above
        // the first row returns below it.
        list_->setScrollSize({0, 20 + applicants_.size() * rowStep});
    }

    // The row moves only in the reply's callback; until then the list stays as it was.
    void answer(Amount userID, bool isAccepted) {
        using enum AllianceViewModel::ApplyOption;
        stage_.model().reqApplyOption(userID, isAccepted ? accept : refuse,
                                      {*this, [this, userID, isAccepted] { slideAway(userID, isAccepted); }});
    }

    void slideAway(Amount userID, bool isAccepted) {
        // Looked up by user and not by index, since the list may have been redrawn between the tap
        // and the reply. A row that is already gone ends the matter here.
        const auto row = std::ranges::find(rows_, userID, &std::pair<Amount, Ref<Group>>::first);
        if (row == rows_.end()) return;
        const auto blocker = stage_.sceneGroup().add(ui::newMaskLayer());
        // Accepted rows leave to the left, refused ones to the right.
        const double offset = isAccepted ? -screen::width : screen::width;
        tween::to(*row->second, {.x = row->second->x + offset,
                                 .alpha = 0,
                                 .time = slideTime,
                                 .onComplete = {*this, [this, userID, isAccepted, blocker] {
                                                    // The applicant must be erased before `drawList`
                                                    // runs, or the row would come straight back.
                                                    std::erase_if(applicants_, [userID](const PersonRow& person) {
                                                        return person.userID == userID;
                                                    });
                                                    drawList();
                                                    blocker->remove();
                                                    gUI::toast(isAccepted ? "接受成功！" : "拒絕成功！");
                                                    // Accepting refreshes the stage at once; a refusal
                                                    // leaves that to the close button.
                                                    if (isAccepted) stage_.refresh();
                                                    refreshDot_();
                                                }}});
    }

    void refuseAll() {
        if (applicants_.empty()) return void(gUI::toast("暫時無玩家申請！"));
        // The user ID is 0 because this option concerns the whole list and not one applicant.
        stage_.model().reqApplyOption(0, AllianceViewModel::ApplyOption::refuseAll,
                                      {*this, [this] {
                                           const auto blocker = stage_.sceneGroup().add(ui::newMaskLayer());
                                           tween::to(*list_, {.x = list_->x + screen::width,
                                                              .alpha = 0,
                                                              .time = slideTime,
                                                              .onComplete = {*this, [this, blocker] {
                                                                                 applicants_.clear();
                                                                                 // Here the scroll view itself was moved and faded,
                                                                                 // and it is used again, unlike a single row, which
                                                                                 // `drawList` discards. Without its old place and
                                                                                 // alpha, the text for an empty list would be drawn
                                                                                 // off screen and invisible.
                                                                                 list_->x -= screen::width;
                                                                                 list_->alpha = 1;
                                                                                 drawList();
                                                                                 blocker->remove();
                                                                                 refreshDot_();
                                                                             }}});
                                       }});
    }

    AllianceStage& stage_;
    std::vector<PersonRow> applicants_;
    Action refreshDot_;
    Ref<gUI::Switch> switch_;
    Ref<ScrollView> list_;
    Ref<Text> count_;
    // User ID and group of the rows now in `list_`, in the order drawn.
    std::vector<std::pair<Amount, Ref<Group>>> rows_;
};

}  // namespace

Ref<Group> createApplyPage(AllianceStage& stage, std::vector<PersonRow> applicants, Action refreshDot,
                           Action onClosed) {
    return make<ApplyPage>(stage, std::move(applicants), std::move(refreshDot), std::move(onClosed));
}

}  // namespace tavorin::alliance
