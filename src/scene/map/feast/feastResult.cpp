/*
 * Holds the two popups that tell a host how a feast went. ResultDialog shows the finished feast's
 * guests and score, and its confirmation lets copies of the score lines rise before it closes,
 * redraws the hall and runs the caller's action. OfflineReport sums up the guests who came during
 * the host's absence and leaves the total in iScore, which FeastHouse subtracts from the score it
 * shows at first. The guests and scores come from the view-model, so its data must be loaded
 * before either popup is made.
 */
#include "scene/map/feast/feastResult.h"

#include "gamelib/gMusic.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

/// "宴會分數+30", its label in the game's colour and the score in its own.
Ref<Group> newScoreLine(std::string_view label, const SignedScore& score, double size) {
    auto line = newGroup();
    const auto text = line->add(newText(label, {.size = size}), {0, 0}, anchor::left);
    // The score follows the label's measured width with a gap of 8, so a label 100 wide puts it at
    // 108.
    line->add(newText(score.text, {.size = size, .color = score.color}), {text->width() + 8, 0}, anchor::left);
    return line;
}

}  // namespace

ResultDialog::ResultDialog(FeastScene& scene, int feastType, Action done)
    : Popup(0.7), scene_(scene), done_(std::move(done)) {
    box_ = panel().add(newGroup(), screen::center - Point(0, 50));
    box_->add(ui::newSprite9Image("assets/image/image9/image100.png", {700, 900}));
    box_->add(newPicture("tip/5.png"), {0, -420});
    box_->add(newPicture(feastType == 1 ? "tip/9.png" : "tip/6.png"), {0, -340});

    const FeastData& data = scene.model.data();
    box_->add(
        ui::newMultiText(
            {.texts = {"共有", {std::to_string(data.tNotice.size()), gColor::green}, "名玩家進行赴宴"}, .size = 26}),
        {-150, -290});
    box_->add(newPicture("tip/7.png"), {0, -220});
    const SignedScore score = signedScore(scene.model.getFeastCalInfo());
    // The order of these two lines matters: confirm() pairs them by index with its own array of
    // labels. A third line would need a third label there.
    scoreLines_.push_back(box_->add(newScoreLine("宴會分數", score, 26), {-230, -165}));
    scoreLines_.push_back(box_->add(newScoreLine("宴會積分", score, 26), {60, -165}));
    box_->add(newPicture("tip/8.png"), {0, -110});
    addGuests(*box_);
    box_->add(gUI::createCommonButton({.text = "確定", .onRelease = {*this, [this] { confirm(); }}}), {0, 420});
    popIn();
}

void ResultDialog::addGuests(Group& box) {
    const std::vector<Guest>& guests = scene_.model.data().tNotice;
    box.add(newText("序號", {.size = 24, .color = gColor::deepYellow}), {-250, -62});
    box.add(newText("玩家昵稱", {.size = 24, .color = gColor::deepYellow}), {0, -62});
    box.add(newText("宴會分數", {.size = 24, .color = gColor::deepYellow}), {230, -62});
    // With no guests the column titles stay, and a picture and two lines of text take the place of
    // the rows.
    if (guests.empty()) {
        box.add(newImage("assets/image/other/empty.png"), {0, 60});
        box.add(newText("本次宴會無人赴宴", {.size = 26}), {0, 140});
        box.add(newText("大人可要努力邀請別人哦！", {.size = 26}), {0, 180});
        return;
    }
    // The lambda owns a copy of the guest list, because the row view keeps the function after
    // addGuests() has returned and its local reference is gone. Rows count from 1, hence the
    // subtraction.
    const auto drawRow = [guests](Group& row, int index) {
        const Guest& guest = guests[index - 1];
        const Amount score = scoreOfJoinType(guest.joinType);
        // A score of 0 is drawn in red here, as only scores above 0 are green.
        const Color ink = score > 0 ? gColor::green : gColor::red;
        row.add(gUI::createPlaceBadge(index, {.hasMedals = false, .color = gColor::yellow2}), {-250, 0});
        row.add(newText(guest.name, {.size = 24, .color = ink}), {0, 0});
        row.add(newText(std::to_string(score), {.size = 24, .color = ink}), {230, 0});
    };
    box.add(gUI::createRowView({.width = 700,
                                .height = 430,
                                .rowHeight = 70,
                                .rowNum = static_cast<int>(guests.size()),
                                .createItemFunc = {*this, drawRow}}),
            {0, 175});
}

// Each score line gets a larger copy that starts at the line's own position and floats upwards.
// The dialog closes when the last copy has finished.
void ResultDialog::confirm() {
    add(ui::newMaskLayer(0.01));
    gMusic().playEffect("button");
    const SignedScore score = signedScore(scene_.model.getFeastCalInfo());
    const char* labels[] = {"宴會分數", "宴會積分"};
    for (std::size_t index = 0; index < scoreLines_.size(); ++index) {
        const auto rising = box_->add(newScoreLine(labels[index], score, 28), scoreLines_[index]->position());
        // Both animations report their end, but only the one for index 1 of the two lines may go
        // on. Otherwise the popup would close twice and `done` would run twice.
        const bool isLast = index + 1 == scoreLines_.size();
        animations::upToDisappera(
            *rising, {.y = 200, .time = 900ms, .onComplete = {*this, [this, isLast] {
                                                                  if (!isLast) return;
                                                                  // Both actions are copied out, and the closing
                                                                  // callback is bound to the parent, so that they can
                                                                  // still run after this dialog has gone. The hall is
                                                                  // redrawn first, because `done`, as FeastHouse
                                                                  // passes it, removes the parent itself.
                                                                  const Action done = done_;
                                                                  const Action refOpenFeast = scene_.refOpenFeast;
                                                                  popOut({*parent(), [done, refOpenFeast] {
                                                                              refOpenFeast();
                                                                              done();
                                                                          }});
                                                              }}});
    }
}

OfflineReport::OfflineReport(const FeastViewModel& model, Action onShown) : Popup(0.5) {
    const std::vector<AbsentGuest>& guests = model.data().leave;
    const auto box = panel().add(gUI::createCommonBox(0, 550), screen::center);
    box->addTitle("assets/image/title/title154.png");
    box->btnClose->onRelease = closeAction();
    box->add(ui::newSprite9Image("assets/image/image9/image39.png", {600, 390}), {0, 40});
    box->add(newRect({596, 44}, gColor::hex("2a1a12")), {0, -130});
    box->add(newText("赴宴昵稱", {.size = 24, .color = gColor::deepYellow}), {-150, -130});
    box->add(newText("宴會分數", {.size = 24, .color = gColor::deepYellow}), {150, -130});

    // Every guest adds to the total, and those with a negative score also count as disrupters. Two
    // guests with 50 and -30 give a total of 20 and one disrupter. The sum is complete when the
    // constructor returns, so the caller can read it at once.
    int disrupters = 0;
    for (const AbsentGuest& guest : guests) {
        const Amount score = scoreOfPosition(guest.joinType);
        iScore += score;
        if (score < 0) ++disrupters;
    }
    // The flag turns a total of 0 red, which happens when gains and losses cancel out.
    const SignedScore total = signedScore(iScore, true);
    box->add(ui::newMultiText({.texts = {"大人離線期間，共有 ",
                                         {std::to_string(guests.size()), gColor::green},
                                         " 人前來赴宴，其中有 ",
                                         {std::to_string(disrupters), gColor::red},
                                         " 搗亂,宴會分數",
                                         {total.text, total.color}},
                               .size = 24,
                               .width = 550,
                               .defaultColor = gColor::lightWhite}),
             {-275, -210});

    const auto list = box->add(newScrollView({.size = {600, 330}}), {0, 70});
    double y = 30;
    for (const AbsentGuest& guest : guests) {
        const SignedScore score = signedScore(scoreOfPosition(guest.joinType));
        list->add(newText(guest.name, {.size = 24, .color = score.color}), {150, y});
        list->add(newText(score.text, {.size = 24, .color = score.color}), {450, y});
        list->add(newImage("assets/image/other/line1.png"), {300, y + 30});
        y += 60;
    }
    popIn(std::move(onShown));
}

Ref<OfflineReport> showOfflineReport(Group& parent, const FeastViewModel& model, Action onShown) {
    // With no absent guests no popup is made and onShown is dropped without being run. FeastHouse
    // relies on the null result to leave its score as it stands.
    if (model.data().leave.empty()) return nullptr;
    return parent.add(make<OfflineReport>(model, std::move(onShown)));
}

}  // namespace tavorin::feast
