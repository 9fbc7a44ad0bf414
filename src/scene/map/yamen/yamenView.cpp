/*
 * Draws the arena's hall and routes its taps. The hall is rebuilt as one group from the state the
 * view-model gives at that moment, so a change is shown by drawing again rather than by patching
 * nodes. The first drawing also greets the player with a sound and the guide, while a redraw
 * leaves both out. Only the badge of unread visits is refreshed in place. The ranking, the visit
 * panel and the fight steps get this object as their ArenaScreens and reach the model and view
 * through it.
 */
#include <fmt/format.h>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/guidePages.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/yamen/arenaScreens.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

class YamenView final : public View<YamenViewModel>, public SharedArenaScreens {
    void create() override { openHall(); }

public:
    YamenViewModel& model() override { return *model_; }
    Group& view() override { return *this; }

    // Only this entry greets; redrawMainView builds the same hall without the sound and the guide.
    void createMainView() override { drawHall(true); }
    void redrawMainView() override { drawHall(false); }

    void drawHall(bool isGreeted) {
        // The old hall goes first, so no second set of buttons and figures is left under the new
        // one.
        discard(mainGroup_);
        const ArenaState state = model_->getState();
        // The two states in which a servant stands ready in the hall. The other states go through
        // revealWhenDue further down.
        const bool isPresent = state == ArenaState::arrived || state == ArenaState::fighting;
        // The channel is kept so that the close button can stop a greeting that is still playing.
        if (isPresent && isGreeted) greeting_ = gMusic().playEffect("weiwu");

        mainGroup_ = insertWithTag("yamenHall", newGroup());
        Group& hall = *mainGroup_;
        // Nearly invisible, there to keep touches from reaching what lies beneath the hall.
        hall.add(ui::newMaskLayer(0.01))->blockTouches();
        hall.add(newImage("assets/image/bg/bg104.jpg", {screen::width, 1294}), {0, 0}, anchor::topLeft);
        hall.add(newImage("assets/image/box/box39.png", {screen::width, 110}), {screen::center.x, 0}, anchor::top);
        const auto backdrop = hall.add(newImage("assets/image/bg/bg124.png"), dutyServantPlace);
        hall.add(newImage("assets/image/title/title78.png"), {screen::center.x, 52});
        hall.add(gUI::createRuleBtn(RulesPage::yamen), {60, 52});

        // Stays empty when no servant is on duty. The id is tested besides the state because
        // states such as dayOver are decided before getState looks at the servant.
        Ref<Group> figure;
        if (state != ArenaState::noServant && model_->data.myServantID > 0) {
            figure = hall.insertWithTag("dutyServant", servantFigure::createFullBody(model_->data.myServantID),
                                        dutyServantPlace);
            figure->setScale(1.2);
            pressableFigure(*figure, gUI::withClick({*this, [this] { onServantTap(); }}));
        }
        if (!isPresent) revealWhenDue(*model_, hall, {backdrop, figure});

        hall.add(newImage("assets/image/scene/yamen/desk.png"), {screen::center.x, 1294}, anchor::bottom);
        addBottomButtons(hall);
        hall.add(createStateView(*this), {560, 560});
        hall.insertWithTag("btnClose",
                           ui::newButton({.image = "assets/image/button/btn67.png",
                                          .onRelease = gUI::withClick({*this,
                                                                       [this] {
                                                                           // Stopped before leaving, or the greeting would
                                                                           // sound on over the next scene. The value is empty
                                                                           // if nothing was played.
                                                                           gMusic().stopChannel(greeting_);
                                                                           gUI::homeORmap();
                                                                       }})}),
                           {694, 52});
        hall.add(createNoticeView(*this, hall));
        if (isGreeted) showGuideOnce(hall);
    }

    void removeMainView() override { discard(mainGroup_); }

private:
    /// A tap on the servant on duty, as on the state panel, acts by the state of that moment.
    void onServantTap() {
        // Asked again at the tap, as the state drawn may be out of date: a cooldown can run out
        // while the hall stays on screen.
        switch (model_->getState()) {
            case ArenaState::extraCases: startExtraCase(*this); break;
            default: actOnState(*this);
        }
    }

    void addBottomButtons(Group& hall) {
        // Some variants of the arena have no ranking, and their hall goes without the button.
        if (model_->variant.hasRank) {
            hall.insertWithTag(
                "btnRank",
                ui::newButton({.image = "assets/image/scene/yamen/btnRank.png",
                               .onRelease = gUI::withClick({*this, [this] { createYamenRankView(*this); }})}),
                {640, 1130});
        }
        hall.insertWithTag("btnVisit",
                           ui::newButton({.image = "assets/image/scene/yamen/btnVisit.png",
                                          .onRelease = gUI::withClick({*this, [this] { openVisits(); }})}),
                           {110, 1130});
        // The empty group is kept as a field so that refreshMarker can fill it again without a new
        // hall. It must be set before refreshMarker runs.
        marker_ = hall.add(newGroup(), {150, 1080});
        refreshMarker();
        animations::upDownAction(*marker_, 500ms);
    }

    // Clears the badge before filling it, so repeated calls do not stack up numbers. With nothing
    // unread the group is hidden and left empty.
    void refreshMarker() {
        marker_->clear();
        const int unread = model_->data.noReadVisitNum;
        marker_->isVisible = unread != 0;
        if (unread == 0) return;
        marker_->add(newImage("assets/image/scene/yamen/badge.png"));
        marker_->add(newText(std::to_string(unread), {.size = 30, .color = gColor::color4, .align = Align::center}),
                     {0, 0}, anchor::center);
    }

    // The reply to reqVisit sets the unread count to 0, so the refresh here takes the badge away
    // before the panel opens.
    void openVisits() {
        model_->reqVisit({*this, [this] {
                              if (marker_) refreshMarker();
                              createVisitView(*this);
                          }});
    }

    void showGuideOnce(Group& hall) {
        // Shown once, and not told to the server.
        bool& isShown = userModel().data.isYamenGuide;
        if (isShown) return;
        // Set before the guide is built and through a reference into the user's data, so the next
        // greeted hall already finds it true.
        isShown = true;
        const auto mask = hall.add(ui::newMaskLayer(0.9));
        mask->blockTouches();
        gUI::createGuide({.start = 0, .page = 4, .guideMask = mask, .group = mainGroup_});
    }

    Ref<Group> mainGroup_;
    Ref<Group> marker_;
    // Holds the channel of the greeting; empty until a hall has been greeted with a servant
    // present.
    std::optional<int> greeting_;
};

// An arena whose state outlives the visit keeps its view-model for the run.
const SceneEntry<YamenView> entry{"map.yamenView", {.keepInstance = ownServerArena().lastsForRun}};

}  // namespace
}  // namespace tavorin::yamen
