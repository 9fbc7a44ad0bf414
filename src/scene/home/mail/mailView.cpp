/*
 * Shows the mailbox as a popup with a count line above a scrolling list, one row per mail. The
 * rows keep references to mails that the view-model owns, so redrawing a row is enough to show a
 * changed read state. A tap on a row leads to the detail, in some cases after a request that marks
 * the mail read. When the detail closes, its action redraws that row and the count; the list
 * itself is not built again.
 */
#include <fmt/format.h>

#include "data/clientData.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "scene/home/mail/mailDetail.h"
#include "ui/ui.h"
#include "util/lookUp.h"

namespace tavorin::mail {
namespace {

// A shorter mailbox is filled up with blank rows: two mails give two real rows and three blank
// ones, and seven mails give seven rows and no blanks.
constexpr int leastRows = 5;
constexpr Size listSize{620, 720};
constexpr double rowHeight = 144;

void drawRow(Group& row, const Mail& mail) {
    const Color readInk = gColor::hex("2d2928");
    const Color typeInk = gColor::hex(valueOr(clientData().data().mail.tTypeColor, mail.type));
    row.clear();
    row.add(newImage(mail.isRead ? "assets/image/mail/read.png" : "assets/image/mail/unread.png"));
    row.add(newImage(fmt::format("{}{}.png",
                                 mail.attachments.empty() ? "assets/image/other/letters" : "assets/image/other/pak",
                                 mail.isRead ? "_grey" : "")),
            {-235, 0});
    row.add(newText(mail.heading(22), {.size = 26, .color = mail.isRead ? readInk : typeInk}), {-185, -22},
            anchor::left);
    row.add(newText(timelib::formatDate(mail.sentAt), {.color = gColor::hex("594837")}), {-172, 26}, anchor::left);
}

class MailView final : public View<MailViewModel> {
    void create() override {
        popup_ = add(make<gUI::Popup>());
        const auto box = popup_->panel().add(gUI::createCommonBox(680, 900));
        box->addTitle("assets/image/mail/title.png");
        // `refresh` is captured by copy, so the call after hideOverlay() does not have to read
        // this view's params_.
        box->btnClose->onRelease = popup_->closeAction({*this, [refresh = params_.refresh] {
                                                            scenes().hideOverlay();
                                                            refresh();
                                                        }});
        box->add(newImage("assets/image/bg/bg16.png", {420, 46}), {0, -362});
        header_ = box->add(newText("", {.size = 26}), {0, -362});
        showCount();

        const auto list = box->add(newScrollView({.size = listSize}), {0, 42});
        // The order is taken once. A mail that becomes read while the list is open keeps its row,
        // which the row's captured references rely on.
        const auto mails = model_->getMail();
        for (int index = 0; index < std::max(model_->count(), leastRows); ++index) {
            // Rows are placed by their middle: row 0 at y 72, row 1 at y 216, each at x 310.
            const auto row = list->add(newGroup(), {listSize.width / 2, (index + 0.5) * rowHeight});
            if (index < model_->count()) {
                fillRow(*row, *mails[index]);
            } else {
                row->add(newImage("assets/image/mail/empty.png"));
            }
        }
        popup_->popIn();
    }

    // More than display: getNoReadNum() also stores the number in the player state, so a call
    // after a mail is read updates both. header_ must exist by then.
    void showCount() { header_->setText(fmt::format("當前郵件：{}/{}", model_->getNoReadNum(), model_->count())); }

    void fillRow(Group& row, const Mail& mail) {
        drawRow(row, mail);
        const Action redraw{*this, [this, &row, &mail] {
                                showCount();
                                drawRow(row, mail);
                            }};
        const Action showDetail{*this, [this, &mail, redraw] { add(make<MailDetail>(model_, mail, redraw)); }};
        gFunc::touchRelease(
            row, gUI::withClick({*this, [this, &mail, showDetail] {
                                     // Worked out at each tap, so reopening a mail that has since
                                     // been read sends no second request. A mail with attachments
                                     // opens unread, since reading it would mean claiming them.
                                     const bool isReadByOpening = !mail.isRead && mail.attachments.empty();
                                     isReadByOpening ? model_->reqReadMail(mail.id, showDetail) : showDetail();
                                 }}));
    }

    Ref<gUI::Popup> popup_;
    Ref<Text> header_;
};

const SceneEntry<MailView> entry{"home.mailView"};

}  // namespace
}  // namespace tavorin::mail
