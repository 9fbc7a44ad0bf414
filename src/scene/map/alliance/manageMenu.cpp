/*
 * Opens the management menu and the password boxes for disbanding an alliance and resetting its
 * password. The menu offers two to four entries according to the player's position and hides
 * itself while one of its pages is open, and each page gets an action that shows it again.
 * Disbanding passes through a check of rights, a confirmation and a password before the request is
 * sent. Password boxes go into the stage's content and not into the menu.
 */
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/alliance/hallPages.h"
#include "scene/map/alliance/managePages.h"
#include "scene/map/alliance/passwordBox.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr double entryStep = 120;

// The values index the names in addEntry, so the order here and there must match.
enum class Entry { info, apply, transfer, disband };

class ManageMenu final : public Group {
public:
    // Everybody gets the info and apply entries. Only the leader also gets disband, with transfer
    // before it if isOpenAllianceAssign is set.
    explicit ManageMenu(AllianceStage& stage) : stage_(stage) {
        add(ui::newMaskLayer(0.5));
        std::vector<Entry> entries{Entry::info, Entry::apply};
        if (stage.model().allianceInfo.position == AlliancePosition::leader) {
            if (userModel().data.isOpenAllianceAssign) entries.push_back(Entry::transfer);
            entries.push_back(Entry::disband);
        }
        // Box height by number of entries: 356 for two, 476 for three, 576 for four. The count is
        // never below two, so the first two values only fill the places; a fifth entry would need
        // a further value.
        static constexpr double heights[] = {0, 0, 356, 476, 576};
        const double height = heights[entries.size()];
        menu_ = add(newGroup());
        menu_->add(gUI::createAlphaBox({.width = 620,
                                        .height = height,
                                        .titlePath = "assets/image/scene/alliance/title/title6.png",
                                        .closeFunc = gUI::withClick({*this, [this] { close(); }})}));
        // Centres the column of entries 20 below the screen's middle. Two entries stand at -40 and
        // +80 from the middle, four at -160, -40, +80 and +200.
        const double firstY = screen::center.y - (static_cast<double>(entries.size()) - 1) * entryStep / 2 + 20;
        for (int index = 0; const Entry entry : entries) {
            addEntry(entry, {375, firstY + index++ * entryStep});
        }
        animations::popIn(*menu_);
    }

private:
    void addEntry(Entry entry, Point place) {
        static constexpr const char* names[] = {"聯盟信息", "入盟申請", "盟主轉讓", "解散聯盟"};
        const bool isRed = entry == Entry::transfer || entry == Entry::disband;
        const auto button =
            menu_->insertWithTag(names[static_cast<int>(entry)],
                                 ui::newButton({.image = "assets/image/scene/alliance/button/manage.png",
                                                .onRelease = gUI::withClick({*this, [this, entry] { open(entry); }})}),
                                 place);
        menu_->add(ui::newStrokeText(names[static_cast<int>(entry)], {.size = 26,
                                                                      .color = isRed ? gColor::red : gColor::blueGray,
                                                                      .strokeColor = gColor::hex("252736"),
                                                                      .offset = 4}),
                   place, anchor::center);
        if (entry == Entry::apply) {
            // The dot needs a group of its own to hang on. The rectangle with alpha 0 gives that
            // group an extent of 540 by 95 without showing anything.
            applyEntry_ = menu_->add(newGroup(), place);
            applyEntry_->add(newRect({540, 95}, {}))->alpha = 0;
            refreshDot();
        }
        (void)button;
    }

    // Follows enterNum in the model. It runs once as the entry is built and again through the
    // action handed to the apply page, so the dot is kept up to date while the menu is hidden.
    void refreshDot() {
        if (applyEntry_) gUI::setRedDot(*applyEntry_, stage_.model().allianceInfo.enterNum > 0, Point{250, -34});
    }

    // The info page opens at once. The apply and transfer pages wait for a reply, and the menu is
    // hidden only inside that reply, so it stays in view until there is a page to take its place.
    void open(Entry entry) {
        const Action showMenu{*this, [this] { menu_->isVisible = true; }};
        switch (entry) {
            case Entry::info:
                menu_->isVisible = false;
                // Added to this group beside menu_, not inside it: hiding menu_ would otherwise
                // hide the page as well. The mask stays for both.
                add(createInfoPage(stage_, showMenu));
                return;
            case Entry::apply:
                stage_.model().reqCheckApply({*this, [this, showMenu](std::vector<PersonRow> applicants) {
                                                  menu_->isVisible = false;
                                                  add(createApplyPage(stage_, std::move(applicants),
                                                                      {*this, [this] { refreshDot(); }}, showMenu));
                                              }});
                return;
            case Entry::transfer:
                stage_.model().reqTransferList({*this, [this, showMenu] {
                                                    menu_->isVisible = false;
                                                    add(createTransferPage(stage_, showMenu));
                                                }});
                return;
            case Entry::disband: return createDisbandBox();
        }
    }

    void createDisbandBox() {
        // The entry is offered by position, but the right itself comes from positionLimit, so it
        // is checked before anything is asked.
        if (!stage_.model().positionLimit.isAllianceClose) return void(gUI::toast("您沒有此權限"));
        gUI::showMultiTextOption(
            {.texts = {"是否確定解散聯盟？", {"此操作無法恢復并全員扣除50%個人貢獻", gColor::red, 24, 30}},
             .okListener = {*this, [this] { askPassword(); }}});
    }

    void askPassword() {
        // The callbacks capture this reference instead of `this`. The reply is bound to the scene
        // group and leads to the view without an alliance, so it does not rely on the menu still
        // being there.
        AllianceStage& stage = stage_;
        stage.content().add(make<PasswordBox>(PasswordBox::Options{
            .titlePath = "assets/image/title/title131.png",
            .shade = 0.01,
            .hasCancel = true,
            .hasClose = false,
            .onConfirm = {*this, [&stage](PasswordBox&, const std::string& pwd) {
                              stage.model().reqClose(pwd, {stage.sceneGroup(), [&stage] { stage.noAllianceView(); }});
                          }}}));
    }

    void close() {
        // The whole group, mask included, is removed only when the animation has finished;
        // removing it earlier would cut the animation short.
        animations::popOut(*menu_, {.onComplete = {*this, [this] { remove(); }}});
    }

    AllianceStage& stage_;
    Ref<Group> menu_;
    Ref<Group> applyEntry_;
};

}  // namespace

void createManageMenu(AllianceStage& stage) {
    stage.content().add(make<ManageMenu>(stage));
}

void createPasswordReset(AllianceStage& stage) {
    stage.content().add(make<PasswordBox>(PasswordBox::Options{
        .titlePath = "assets/image/scene/alliance/title/title23.png",
        .holder = "請大人重設聯盟密碼（6~15位）",
        .shade = 0.7,
        .hasClose = false,
        .onConfirm = {stage.sceneGroup(), [&stage](PasswordBox& box, const std::string& pwd) {
                          // Bound to the box because the reply uses it by reference. Only a
                          // successful outcome closes it; otherwise the message is shown and the
                          // player can try again in the same box.
                          stage.model().reqResetPassWord(pwd, {box, [&box](const Outcome& outcome) {
                                                                   if (outcome.isDone) return box.close();
                                                                   gUI::toast(outcome.message);
                                                               }});
                      }}}));
}

}  // namespace tavorin::alliance
