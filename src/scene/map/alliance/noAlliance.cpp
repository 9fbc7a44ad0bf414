/*
 * Shows the screen of a player who belongs to no alliance and sends applications to join one. The
 * screen is a group of pictures, a speech bubble and four buttons that open other views of the
 * stage or ask the model for a random alliance. Both ways of joining end alike: the stage switches
 * to the alliance view and then shows the joined pop-up. The apply function stands apart from the
 * screen and reports through the caller's actions, so lists elsewhere can use it too.
 */
#include "scene/map/alliance/noAlliance.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr Point bubblePlace{430, 520};
constexpr std::string_view firstWords = "啟稟大人，此乃前朝遺跡，是否在此開荒聯盟";

class NoAllianceScreen final : public Group {
public:
    explicit NoAllianceScreen(AllianceStage& stage) : stage_(stage) {
        add(newImage("assets/image/scene/alliance/bg/bg1.jpg", screen::size), screen::center);
        add(newImage("assets/image/scene/alliance/other/topBar.png"), {375, 0}, anchor::top);
        add(newImage("assets/image/scene/alliance/other/bottomBar.png"), {375, screen::height}, anchor::bottom);
        add(newImage("assets/image/scene/alliance/title/title5.png"), {375, 52});
        add(newImage("assets/image/otherRole/alliance/role1.png"), {190, 800});
        addBubble();
        addButtons();
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn8.png",
                                     .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
                      {694, 54});
    }

private:
    void addBubble() {
        // The plate and both texts are children of this group, placed relative to it, so the
        // pop-in animation moves them as one.
        bubble_ = add(newGroup(), bubblePlace);
        const auto plate = bubble_->add(newImage("assets/image/scene/alliance/other/bubble.png"));
        words_ =
            bubble_->add(newText(std::string(firstWords), {.size = 24, .color = gColor::hex("431c02"), .width = 370}),
                         {0, -20}, anchor::center);
        countdown_ = bubble_->add(newText("", {.size = 26, .color = gColor::hex("069661")}), {0, 40}, anchor::center);
        // A tap on the plate just replays the pop-in; the words stay as they are.
        gFunc::touchRelease(*plate, gUI::withClick({*this, [this] { animations::popIn(*bubble_); }}));
        animations::popIn(*bubble_);
        // Until the exit time has passed, the bubble shows the waiting text with a countdown under
        // it. When the countdown ends, the countdown text is hidden and the opening words return.
        // With no wait left, the countdown text stays empty.
        if (timelib::getCurTime() < stage_.model().getExitCanEnterTime()) {
            words_->setText("大人剛剛退出聯盟，若想加入聯盟還需要等待");
            gFunc::countDown(countdown_, stage_.model().getExitCanEnterTime(),
                             {*bubble_, [this] {
                                  countdown_->isVisible = false;
                                  words_->setText(std::string(firstWords));
                              }});
        }
    }

    void addButtons() {
        // The order here must match the numbered tip pictures, since the loop pairs the first
        // action with tip1, the second with tip2 and so on.
        const Action actions[] = {
            {*this, [this] { stage_.content().add(createFoundForm(stage_)); }},
            {*this, [this] { joinAtRandom(); }},
            {*this, [this] { stage_.content().add(createSearchBox(stage_)); }},
            {*this, [this] { stage_.createRankPage(1); }},
        };
        for (int number = 1; const Action& action : actions) {
            // Buttons stand 130 apart: number 1 at y 760, number 4 at 760 + 3 * 130 = 1150.
            const Point place{590, 760 + (number - 1) * 130.0};
            insertWithTag(fmt::format("btnNoAlliance{}", number),
                          ui::newButton({.image = "assets/image/scene/alliance/button/noAlliance.png",
                                         .onRelease = gUI::withClick(action)}),
                          place);
            add(newImage(fmt::format("assets/image/scene/alliance/tip/tip{}.png", number)), place);
            ++number;
        }
    }

    void joinAtRandom() {
        stage_.model().reqAllianceApply({*this, [this] {
                                             // The stage is taken into a local first, so nothing
                                             // after allianceView() reads a member of this screen,
                                             // which the change of view replaces.
                                             AllianceStage& stage = stage_;
                                             stage.allianceView();
                                             stage.createJoinedPopup();
                                         }});
    }

    AllianceStage& stage_;
    Ref<Group> bubble_;
    Ref<Text> words_;
    Ref<Text> countdown_;
};

}  // namespace

void applyToAlliance(AllianceStage& stage, int allianceID, Action onWaiting, Action onJoined) {
    // The reply is tied to the scene group and not to the caller's own node.
    stage.model().reqApply(allianceID, {stage.sceneGroup(), [&stage, onWaiting, onJoined](bool isAdmitted) {
                                            // A non-zero alliance ID in the model counts as joined
                                            // even if the reply itself says otherwise.
                                            if (isAdmitted || stage.model().allianceInfo.allianceID != 0) {
                                                stage.allianceView();
                                                stage.createJoinedPopup();
                                                onJoined();
                                                return;
                                            }
                                            gUI::toast("已申請，請等候結果");
                                            onWaiting();
                                        }});
}

Ref<Group> newNoAllianceScreen(AllianceStage& stage) {
    return make<NoAllianceScreen>(stage);
}

}  // namespace tavorin::alliance
