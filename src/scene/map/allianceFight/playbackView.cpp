/*
 * Plays a computed fight back as a chain of callbacks. For each record of the stream, both rosters
 * scroll to their fighters, the two roles load and fight, and their completion asks for the next
 * record; after the last one the result page slides in. The constructor builds the arena, and
 * `doPlay` must follow to start the stream. A replay swaps in a new arena and narration under a
 * black fade and calls `doPlay` again.
 */
#include "scene/map/allianceFight/playbackView.h"

#include <algorithm>
#include <memory>

#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/allianceFight/fightRole.h"
#include "scene/map/allianceFight/hurtRank.h"
#include "scene/map/allianceFight/narration.h"
#include "scene/map/allianceFight/resultPage.h"
#include "scene/map/allianceFight/rosterPanel.h"
#include "scene/map/allianceFight/teamPanels.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

using Status = AllianceFightRole::Status;
using Phase = AllianceFightRole::Phase;

constexpr double narrationY = 1173;
constexpr double narrationTop = 906;
constexpr double rosterTop = 100;
/// Low enough for the members' list to show under the result page.
constexpr double teamPanelsTop = 300;
constexpr Milliseconds slideTime = 400ms;

class Playback final : public PlaybackView {
public:
    /// Swallows the touches on the narration while a replay starts.
    Ref<Node> isMoved;

    // The order of the `add` calls is the drawing order: the narration, the title and the close
    // button lie over the arena. `narration_` has to exist before `showFightAnimation`, which
    // hides it when there are no duels.
    Playback(AllianceFightViewModel& model, bool isSkip) : model_(&model), isSkip_(isSkip) {
        // The dimming layer under the screen goes with it.
        add(ui::newMaskLayer(0.7));
        add(newImage("assets/image/scene/alliance/bg/bg6.jpg", screen::size), screen::center);
        arena_ = add(newGroup());
        narration_ = add(newGroup(), {screen::center.x, narrationY});
        add(newImage("assets/image/scene/alliance/title/title15.png"), {screen::center.x, 50});
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn67.png",
                                     .onRelease = gUI::withClick({*this, [this] { close(); }})}),
                      {700, 50});
        isMoved = add(ui::newMaskLayer());
        isMoved->setSize({screen::width, screen::height - narrationTop});
        // The mask is placed by its centre and covers everything below `narrationTop`: on a screen
        // 1300 high it is 394 high with its centre at y 1103.
        isMoved->setPosition({screen::center.x, (narrationTop + screen::height) / 2});
        isMoved->isVisible = false;
        showFightAnimation(isSkip);
        if (!isSkip) fightNotice();
    }

    void doPlay(int type) override {
        // The type is stored before any return, so that a replay can pass it on.
        myType = type;
        // Without enough fighters, the result page was already sent in while the arena was built,
        // so nothing is left to play.
        if (!isNormal_) return;
        if (!model_->bothIsNormalFight()) return showTeamPanels();
        cursor_ = 0;
        if (!isSkip_) gMusic().playEffect("start");
        playNext();
    }

private:
    // Sides count from 1 here and in the panels and roles, while the list counts from 0.
    const TeamRecord& team(int side) const { return model_->tFightList[side - 1]; }

    void showFightAnimation(bool isSkip) {
        isSkip_ = isSkip;
        // A new arena, so that nothing deferred by the last one reaches this one.
        const auto& children = this->children();
        // The index is taken before the old arena leaves, and the new one goes in at the same
        // place. Added at the end instead, it would cover the narration and the close button.
        const auto index = std::ranges::find(children, Ref<Node>(arena_)) - children.begin();
        arena_->remove();
        arena_ = newGroup();
        insert(arena_, static_cast<int>(index));
        arena_->add(ui::newMaskLayer(0.7));
        arena_->add(newImage("assets/image/scene/alliance/bg/bg6.jpg", screen::size), screen::center);
        arena_->add(newImage("assets/image/bg/bg58.png"), {screen::center.x, 150})->rotation = 180;
        const int minimum = model_->minJoinPerNum;
        // Duels need an opponent and the minimum on both sides: with a minimum of 5, teams of 5
        // and 4 get only the team panels and the result.
        isNormal_ = team(2).allianceID != noOpponent && std::ssize(team(2).fighters) >= minimum &&
                    std::ssize(team(1).fighters) >= minimum;
        if (!isNormal_) {
            // Such a fight has no duels to tell.
            narration_->isVisible = false;
            showTeamPanels();
            slideResultIn(model_->myIsWin());
            return;
        }
        for (int side = 1; side <= 2; ++side) {
            const auto panel = arena_->add(createRosterPanel(side, team(side)), {screen::center.x, rosterTop});
            panel->isVisible = !isSkip;
            (side == 1 ? leftPanel_ : rightPanel_) = panel;
        }
        const PlanConfig config = AllianceFightViewModel::planConfig();
        left_ = make<AllianceFightRole>(1, isSkip, *this, config);
        right_ = make<AllianceFightRole>(2, isSkip, *this, config);
        // Each role is given a bare pointer to the other, so both must be made before they are
        // linked, and both are replaced together.
        left_->enemyPosition = right_.get();
        right_->enemyPosition = left_.get();
        arena_->add(left_->group);
        // Added between the two groups, so the pulse is drawn over the left role and under the
        // right one.
        pulse_ = arena_->add(newImage("assets/image/bg/yamen/yamen_bg2.png"), {screen::center.x, 700});
        pulse_->setScale(0.7);
        animations::breathingScale(*pulse_, {.showScale = 0.7, .hideScale = 0.6});
        pulse_->isVisible = !isSkip;
        arena_->add(right_->group);
        for (AllianceFightRole* role : {left_.get(), right_.get()}) {
            role->eventListener = {*arena_, [this](AllianceFightRole& reported, Phase phase) {
                                       // The list is looked up when a phase is reported, since the
                                       // constructor makes it only after the roles. In skip mode
                                       // there is none until the first replay.
                                       if (!isSkip_ && narrationList_) {
                                           narrationList_->addRow(reported, phase, NarrationList::Mode::scrolled);
                                       }
                                   }};
        }
    }

    void showTeamPanels() {
        // One set of panels per arena; `replay` clears the flag because the old set goes with the
        // old arena.
        if (hasTeamPanels_) return;
        hasTeamPanels_ = true;
        arena_->add(createTeamPanels(*model_), {screen::center.x, teamPanelsTop});
    }

    void fightNotice() {
        narration_->clear();
        const auto names = AllianceNames{team(1).allianceName, team(2).allianceName};
        // A new list, rather than the old one emptied, also starts the row numbers at 1 again.
        narrationList_ = narration_->add(createNarrationList(names, model_->getVsAllianceFightValue()));
    }

    /// Plays the records one after another. A record whose duel ends at once, as in skip mode, hands over to the
    /// loop instead of calling back into it, so the stream never deepens the stack.
    void playNext() {
        // In skip mode, the completion of record 1 arrives here while `step` is still running: it
        // sets `hasNext_` and returns, and the loop below takes record 2. A completion that
        // arrives later finds `isStepping_` false and starts a loop of its own.
        if (isStepping_) {
            hasNext_ = true;
            return;
        }
        isStepping_ = true;
        do {
            // Cleared before the step, because the step itself may set it; clearing it afterwards
            // would lose the request and stop the playback.
            hasNext_ = false;
            step();
        } while (hasNext_);
        isStepping_ = false;
    }

    void step() {
        const std::vector<Duel>& stream = model_->tFightStream;
        if (cursor_ >= stream.size()) return finish();
        // Copied, and the cursor moved on, before any callback can run; the callbacks below may
        // outlast this call.
        const Duel duel = stream[cursor_++];
        // Both rosters get the same listener, and the first to report starts the duel. The flag is
        // shared by the copies of the action and new for each record, so the second report does
        // nothing.
        const auto isLoaded = std::make_shared<bool>(false);
        const Action load{*arena_, [this, duel, isLoaded] {
                              if (std::exchange(*isLoaded, true)) return;
                              const auto isDone = std::make_shared<bool>(false);
                              // Both roles get this completion, and only the first call counts.
                              // Without the flag, a duel reported by both sides would move the
                              // cursor by two and drop a record.
                              const Action completion{*arena_, [this, isDone] {
                                                          if (!std::exchange(*isDone, true)) playNext();
                                                      }};
                              // Both sides take their record before either changes status, so a
                              // role that starts to move does not face an enemy still set up for
                              // the previous duel.
                              const bool leftEnters = left_->init(duel[0], completion);
                              const bool rightEnters = right_->init(duel[1], completion);
                              if (leftEnters) left_->changeStatus(Status::preEnter);
                              if (rightEnters) right_->changeStatus(Status::preEnter);
                          }};
        // In skip mode this call runs `load`, and perhaps the whole duel, before the right roster
        // scrolls. The right one still catches up before the next record, since `playNext` only
        // notes the request meanwhile.
        leftPanel_->scrollToUserID({.rollID = duel[0].userID, .isSkip = isSkip_, .listener = load});
        rightPanel_->scrollToUserID({.rollID = duel[1].userID, .isSkip = isSkip_, .listener = load});
    }

    void finish() {
        const bool isLeftWin = model_->isLeftWin;
        // An empty stream has no last record, and `back()` on it would be undefined.
        if (model_->tFightStream.empty()) return end(isLeftWin);
        const Duel& last = model_->tFightStream.back();
        // `isOver` goes to the losing side and turns its count to 0. Skipping here makes the
        // roster call `end` at once, before the right roster is updated; that works because `end`
        // fades the panels but does not remove them.
        leftPanel_->scrollToUserID({.rollID = last[0].userID,
                                    .isSkip = true,
                                    .isOver = isLeftWin ? 0 : 1,
                                    .listener = {*arena_, [this, isLeftWin] { end(isLeftWin); }}});
        rightPanel_->scrollToUserID({.rollID = last[1].userID, .isSkip = true, .isOver = isLeftWin ? 1 : 0});
    }

    void end(bool isLeftWin) {
        const int isWin = isLeftWin ? 1 : 0;
        if (isSkip_) return slideResultIn(isWin);
        // `addEnd` wants 1 when the left side has run out, the reverse of `isWin`.
        if (narrationList_) narrationList_->addEnd(isLeftWin ? 0 : 1, NarrationList::Mode::scrolled);
        isMoved->isVisible = false;
        for (const Ref<Node>& node :
             std::initializer_list<Ref<Node>>{pulse_, leftPanel_, rightPanel_, left_->group, right_->group}) {
            tween::to(*node, {.alpha = 0, .time = 1000ms});
        }
        // The wait is as long as the fade above, so the page comes down once the fighters are
        // gone.
        after(1000ms, {*leftPanel_, [this, isWin] { slideResultIn(isWin); }});
    }

    void slideResultIn(int isWin) {
        result_ =
            arena_->add(createResultPage(*model_, {.isWin = isWin,
                                                   .onReplay = {*this, [this] { replay(); }},
                                                   .onHurtRank = {*this, [this] { showHurtRank(*model_, *this); }}}));
        // The page is built one screen height too high, so moving it to y 0 brings it into place.
        tween::to(*result_, {.y = 0, .time = slideTime});
    }

    // Touches on the narration are blocked from here until `end` hides the mask. The scene is
    // swapped while the black layer is opaque, at 500 ms; the layer then waits 500 ms and fades
    // for 500 ms, so the duels start about 1500 ms after the tap.
    void replay() {
        isMoved->isVisible = true;
        isMoved->toFront();
        const auto black = add(ui::newMaskLayer(1));
        black->alpha = 0;
        tween::to(*black, {.alpha = 1, .time = 500ms, .onComplete = {*this, [this, black] {
                                                                         if (result_) result_->remove();
                                                                         fightNotice();
                                                                         hasTeamPanels_ = false;
                                                                         // Passing false also ends skip mode: a playback
                                                                         // opened only for its result is replayed in full,
                                                                         // with rosters and narration.
                                                                         showFightAnimation(false);
                                                                         black->toFront();
                                                                         tween::to(*black, {.alpha = 0,
                                                                                            .time = 500ms,
                                                                                            .delay = 500ms,
                                                                                            .onComplete = {
                                                                                                *this, [this, black] {
                                                                                                    black->remove();
                                                                                                    doPlay(myType);
                                                                                                }}});
                                                                     }}});
    }

    void close() {
        gMusic().rePlayBGM("raid");
        remove();
    }

    Ref<AllianceFightViewModel> model_;
    bool isSkip_;
    Ref<Group> arena_;
    Ref<Group> narration_;
    Ref<NarrationList> narrationList_;
    Ref<RosterPanel> leftPanel_;
    Ref<RosterPanel> rightPanel_;
    Ref<AllianceFightRole> left_;
    Ref<AllianceFightRole> right_;
    Ref<Node> pulse_;
    Ref<Group> result_;
    bool isNormal_ = false;
    bool hasTeamPanels_ = false;
    // Index of the next record to play, already past the one being fought.
    std::size_t cursor_ = 0;
    bool isStepping_ = false;
    bool hasNext_ = false;
};

}  // namespace

Ref<PlaybackView> createPlaybackView(AllianceFightViewModel& model, bool isSkip, Group& parent) {
    return parent.add(Ref<PlaybackView>(make<Playback>(model, isSkip)));
}

}  // namespace tavorin::allianceFight
