/*
 * Shows one mail in a popup: heading and date, the text, and any attachments with a button to
 * claim them. The layout grows from the bottom, as the attachments take the height they need and
 * the text gets the rest. Claiming asks the view model to mark the mail as read, and then the
 * stamp, the awards and any new servants follow in turn.
 */
#include "scene/home/mail/mailDetail.h"

#include "gamelib/celebrations.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/sprites.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::mail {
namespace {

constexpr double left = 75;
constexpr double innerWidth = 600;
constexpr double bodyTop = 420;
constexpr double contentBottom = 1035;
// Higher than contentBottom, to leave room for the claim button and stamp below the attachments.
constexpr double attachmentsBottom = 950;
constexpr Point claimPlace{375, 1005};

constexpr int iconsPerRow = 5;
constexpr int rowsInSight = 2;
constexpr double iconStep = 120;

}  // namespace

MailDetail::MailDetail(Ref<MailViewModel> model, const Mail& mail, Action onClose)
    : model_(std::move(model)), mail_(mail) {
    const auto box = panel().add(gUI::createCommonBox(660, 820));
    box->addTitle("assets/image/mail/detailTitle.png");
    box->btnClose->onRelease = gUI::withClick({*this, [this, onClose] {
                                                   // The owner hears of the closing before the popup
                                                   // starts to leave.
                                                   onClose();
                                                   popOut();
                                               }});
    panel().add(newText("標題：" + mail.heading(24), {.size = 26, .color = gColor::yellow}), {left, 342}, anchor::left);
    panel().add(newText("時間：" + timelib::formatDate(mail.sentAt), {.size = 24}), {left, 386}, anchor::left);
    if (mail.attachments.empty()) {
        // With nothing to claim the text reaches down to 1035, which gives it a height of 615.
        addBody(contentBottom);
    } else {
        // The attachments come first because their upper edge decides where the text ends. One row
        // starts at 830, so the text ends at 818, 12 above it.
        addBody(addAttachments() - 12);
        stamp_ = panel().add(gUI::newClaimStamp(mail.isRead, 0.8), claimPlace);
        if (!mail.isRead) addClaimButton();
    }
    popIn();
}

double MailDetail::addAttachments() {
    const int count = static_cast<int>(mail_.attachments.size());
    // Rounded up: 5 attachments take one row, 6 take two.
    const int rows = (count + iconsPerRow - 1) / iconsPerRow;
    const bool scrolls = rows > rowsInSight;
    // With more than two rows, a strip of the third shows that there is more to scroll to. For 11
    // attachments the area is 276 high and its content 360.
    const double height = (scrolls ? rowsInSight + 0.3 : rows) * iconStep;
    const auto area =
        panel().add(newScrollView({.size = {innerWidth, height}}), {375, attachmentsBottom}, anchor::bottom);
    // Up to two rows fit completely, so there is nothing to scroll.
    area->isLocked = !scrolls;
    area->setScrollSize({0, rows * iconStep});
    for (int index = 0; index < count; ++index) {
        // Half a step leads to the middle of a cell, so the first icon is centred at (60, 60).
        const Point place =
            Point(iconStep, iconStep) * 0.5 + layout::gridOffset(index, iconsPerRow, {iconStep, iconStep});
        area->add(gUI::createIconWithNum(mail_.attachments[index]), place)->setScale(0.92);
        // Only unclaimed attachments glow. The sprites are kept so that the claim can remove them.
        if (mail_.isRead) continue;
        glows_.push_back(
            area->add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = endless}), place));
    }
    return attachmentsBottom - height;
}

void MailDetail::addBody(double bottom) {
    const Size size(innerWidth, bottom - bodyTop);
    panel().add(ui::newSprite9Image("assets/image/image9/image28.png", size, 20), {375, bodyTop}, anchor::top);
    const auto area =
        panel().add(newScrollView({.size = size, .padding = {18, 18, 20, 20}}), {375, bodyTop}, anchor::top);
    // The text is 560 wide, which leaves 20 free on either side.
    area->add(newText(mail_.shownBody(), {.size = 26, .width = innerWidth - 40}), {}, anchor::topLeft);
}

void MailDetail::addClaimButton() {
    // Reading and claiming are one request, so a mail with attachments counts as read only once
    // they are claimed.
    const auto claim = [this] { model_->reqReadMail(mail_.id, {*this, [this] { stampAndShowAwards(); }}); };
    claimButton_ =
        panel().add(gUI::createCommonButton({.text = "領取", .onRelease = gUI::withClick({*this, claim})}), claimPlace);
}

void MailDetail::stampAndShowAwards() {
    // The stamp lands on the same place, so the button makes way first.
    claimButton_->isVisible = false;
    stamp_->stamp({*this, [this] {
                       // Handed to the award effect to run, so that the servants don't appear
                       // along with the awards.
                       const Action presentServants{*this, [] { gUI::showUnLockServant(); }};
                       panel().add(gUI::createAwardFullEffect(mail_.attachments, presentServants), claimPlace);
                       // By reference, so that discard() works on the stored handles and not on
                       // copies.
                       for (Ref<Node>& glow : glows_) discard(glow);
                   }});
}

}  // namespace tavorin::mail
