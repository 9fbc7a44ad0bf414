/*
 * Runs the cross-server arena hall: its figure, visits, hints and results, and the phases of the
 * contest. `createMultiMainView` builds four layers from bottom to top: hint, content, chat strip
 * and controls. `refresh` empties and redraws the content and controls, while the hint has its own
 * redraw. A countdown without a text follows the contest and calls `decide` at the end of the run,
 * which switches the hall to its final look, then closes the hall after the claims. What must
 * outlast a rebuild, such as the first-entry flag, lives in the view model.
 */
#include <fmt/format.h>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/map/areaYamen/areaYamenViewModel.h"
#include "scene/map/yamen/arenaScreens.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

constexpr Point hintPlace{375, 760};
/// The visits button, whose caption stands above the chat strip.
constexpr Point visitsPlace{110, 1098};
constexpr double hintLineGap = 45;

bool isParticipant() {
    return userModel().data.isPlayer == ContestRole::participant;
}

// The view doubles as the host of the shared arena screens: helpers such as `actOnState` and
// `createVisitView` are given the view itself and can reach the model and rebuild the hall through
// the overrides below.
class AreaYamenView final : public View<AreaYamenViewModel>, public SharedArenaScreens {
    void create() override { openHall(); }

public:
    YamenViewModel& model() override { return *model_; }
    Group& view() override { return *this; }

    void createMainView() override { createMultiMainView(); }
    void redrawMainView() override { createMultiMainView(); }
    void removeMainView() override { discard(mainGroup_); }

private:
    // Also serves as the redraw, so it first throws away the old hall and resets the per-hall
    // flags. With `hasSeenAwards_` cleared, `decide` can draw the end of the contest once more in
    // the new hall.
    void createMultiMainView() {
        discard(mainGroup_);
        isOver_ = false;
        hasSeenAwards_ = false;
        state_ = model_->getState();
        // Sounds for participants only, and on a redraw as well as on entry, whenever the state is
        // arrived or fighting at that moment.
        if (isParticipant() && (state_ == ArenaState::arrived || state_ == ArenaState::fighting))
            gMusic().playEffect("weiwu");

        mainGroup_ = insertWithTag("areaYamenHall", newGroup());
        Group& hall = *mainGroup_;
        // An almost invisible layer that stops touches from getting through the hall to what lies
        // beneath.
        hall.add(ui::newMaskLayer(0.01))->blockTouches();
        hall.add(newImage("assets/image/bg/bg248.jpg", {screen::width, screen::height}), {0, 0}, anchor::topLeft);
        hall.add(newImage("assets/image/bg/bg125.png", {screen::width, 110}), {screen::center.x, 0}, anchor::top);
        hall.add(newImage("assets/image/scene/multiListRank/title/title8.png"), {screen::center.x, 52});
        hall.insertWithTag("btnDetails",
                           ui::newButton({.image = "assets/image/button/btn110.png",
                                          .onRelease = gUI::withClick({*this, [this] { openDetails(); }})}),
                           {60, 52});
        // The order in which the layers are added is the order in which they are drawn; the groups
        // stay while their contents are replaced, so a redraw never changes which one is on top.
        hint_ = hall.add(newGroup());
        content_ = hall.add(newGroup());
        // Drawn once for the main view, between the content and the controls that `refresh` redraws, so that a
        // refresh does not stack strips.
        multiUI::chatSystem(hall, AreaYamenViewModel::contestType);
        controls_ = hall.add(newGroup());

        // Comes after the layers exist, because a contest already decided makes it call `decide`
        // at once, which draws into them. The `refresh` after it covers the case where nothing is
        // decided yet; a second one does no harm, as it clears first.
        watchPhases(hall);
        refresh();

        if (model_->isShowDetails) {
            // Cleared before the details open, so that a rebuild does not open them again.
            model_->isShowDetails = false;
            openDetails({*this, [this] {
                             // On the first entry the result animation waits until the details are
                             // closed, and plays once. Later redraws see the flag cleared and add
                             // the same result from `refresh` with `isPlay` off.
                             if (!model_->isFirstEnterYaMen || !resultHolder_) return;
                             model_->isFirstEnterYaMen = false;
                             resultHolder_->add(multiUI::createResultAnimation(
                                 {.data = model_->aeraTotalInfo, .isEnd = isOver_, .isPlay = true}));
                         }});
        }
    }

    void openDetails(Action onClose = {}) {
        add(multiUI::createActiveDetails(AreaYamenViewModel::contestType, userModel().data.isPlayer,
                                         model_->getAreaRank(), std::move(onClose)));
    }

    // Participants get the figure, the visits button and, until the contest is decided, the state
    // view; others get the hint. The result holder is made anew each time, since clearing the
    // content drops the old one.
    void refresh() {
        content_->clear();
        controls_->clear();
        Group& content = *content_;
        if (isParticipant()) {
            addFigure(content);
            addVisits(content);
            if (!model_->isActiveOver) content.add(createStateView(*this), {560, 560});
        } else if (!isClosed_) {
            // Once the contest is over its box covers the hall, and no hint stands under it.
            drawHint();
        }
        // Added after the figure and the visits, so the result lies over them.
        resultHolder_ = content.add(newGroup());
        if (!model_->isFirstEnterYaMen) {
            resultHolder_->add(
                multiUI::createResultAnimation({.data = model_->aeraTotalInfo, .isEnd = isOver_, .isPlay = false}));
        }
        controls_->insertWithTag(
            "btnClose",
            ui::newButton({.image = "assets/image/button/btn67.png",
                           .onRelease = gUI::withClick({*this, [] { gFunc::gotoScene("active.multiListRankView"); }})}),
            {694, 52});
        controls_->add(createNoticeView(*this, content));
    }

    void addFigure(Group& content) {
        // Uses `state_` as it was when the hall was built; no figure is drawn without a servant or
        // once the contest is decided.
        if (state_ == ArenaState::noServant || model_->data.myServantID <= 0 || model_->isActiveOver) return;
        const auto figure = content.insertWithTag(
            "dutyServant", servantFigure::createFullBody(model_->data.myServantID), dutyServantPlace);
        figure->setScale(1.2);
        pressableFigure(*figure, gUI::withClick({*this, [this] { onServantTap(); }}));
        // When the servant has neither arrived nor is fighting, the figure is passed on to
        // `revealWhenDue`.
        if (state_ != ArenaState::arrived && state_ != ArenaState::fighting) revealWhenDue(*model_, content, {figure});
    }

    void onServantTap() {
        // The state is asked for afresh, since it may have moved on from the `state_` the hall was
        // drawn with.
        switch (model_->getState()) {
            case ArenaState::extraCases: startExtraCase(*this); break;
            default: actOnState(*this);
        }
    }

    void addVisits(Group& content) {
        const int unread = model_->data.noReadVisitNum;
        const auto plate = content.add(newGroup(), {visitsPlace.x + 40, visitsPlace.y - 50});
        // With nothing unread the plate is hidden, not left out, because the button's callback
        // holds on to it.
        plate->isVisible = unread != 0;
        plate->add(newImage("assets/image/other/numtip.png"));
        plate->add(newText(std::to_string(unread), {.size = 30, .color = gColor::color4, .align = Align::center}),
                   {0, 0}, anchor::center);
        animations::upDownAction(*plate, 500ms);
        const auto button = content.insertWithTag(
            "btnVisit",
            ui::newButton({.image = "assets/image/button/btn47.png",
                           .onRelease = gUI::withClick({*this,
                                                        [this, plate] {
                                                            // The count disappears and the visits open when the
                                                            // reply is in, not at the tap.
                                                            model_->reqVisit({*this, [this, plate] {
                                                                                  plate->isVisible = false;
                                                                                  createVisitView(*this);
                                                                              }});
                                                        }})}),
            visitsPlace);
        button->setScale(0.9);
        // The count stands on the button's corner, over it.
        plate->toFront();
    }

    /// The lines stay as drawn; the countdown follows the phase.
    void drawHint() {
        // Only the hint layer is emptied here. `refresh` does not touch it, so for a participant
        // the hint appears through `decide` alone.
        hint_->clear();
        const bool isAwards = isOver_;
        Group& hint = *hint_;
        hint.add(newImage("assets/image/scene/multiListRank/titlebox/titlebox7.png"), hintPlace);
        const auto lines = model_->getNoEntryHint(isAwards ? 1 : 2);
        // Moves the first line up by half the block's height: 3 lines start at 760 - 67.5 = 692.5
        // and follow at 737.5 and 782.5. The countdown then comes at 692.5 + 135 + 10 = 837.5.
        const double top = hintPlace.y - hintLineGap * static_cast<double>(lines.size()) / 2;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const auto row = hint.add(newGroup(), {hintPlace.x, top + hintLineGap * static_cast<double>(index)});
            double x = 0;
            std::vector<Ref<Text>> pieces;
            for (std::size_t piece = 0; piece < lines[index].size(); ++piece) {
                const auto text =
                    row->add(newText(lines[index][piece],
                                     {.size = 30, .color = piece == 1 ? gColor::orange : gColor::lightWhite}),
                             {x, 0}, anchor::left);
                x += text->width();
                pieces.push_back(text);
            }
            // The pieces were laid from 0 to the right and `x` is now their total width, so half
            // of it centres the line. Widths of 100, 40 and 60 move the starts from 0, 100 and 140
            // to -100, 0 and 40.
            for (const auto& text : pieces) text->x -= x / 2;
        }
        const auto countdown = hint.add(newText("", {.size = 27, .color = gColor::green}),
                                        {hintPlace.x, top + hintLineGap * static_cast<double>(lines.size()) + 10});
        // Without a contest window the countdown text stays empty. The stages get empty actions
        // here because `watchPhases` already reacts to the phases; passing them twice would run
        // them twice.
        if (const ActiveWindow* window = contestWindow())
            gFunc::countDown({.text = countdown, .stages = contestStages(*window, {}, {})});
    }

    static const ActiveWindow* contestWindow() {
        return multiRank::MultiListRankViewModel::getRankActiveConfig(AreaYamenViewModel::contestType);
    }

    /// To the end of the run, where the contest is decided on its last second, then through the claims' last second.
    static std::vector<gFunc::CountdownStage> contestStages(const ActiveWindow& window, const Action& onDecided,
                                                            const Action& onOver) {
        std::vector<gFunc::CountdownStage> stages;
        PhaseAt at = window.phaseAt();
        // Steps from phase to phase by asking for the one at `next`, up to and including the run.
        // If the run is already past, the loop adds nothing and the claims are the only stage.
        for (; at.phase <= ActivePhase::running; at = window.phaseAt(at.next)) {
            stages.push_back({.end = at.until,
                              .words = gFunc::labelled("活動倒計時："),
                              .onEnd = at.phase == ActivePhase::running ? onDecided : Action(),
                              .showsZero = false});
        }
        // After the loop `at` is the first phase beyond the run.
        stages.push_back({.end = at.until, .words = gFunc::labelled("領獎倒計時："), .onEnd = onOver});
        return stages;
    }

    /// Whatever the hint shows, the hall learns that the contest is decided and, after its claims, closes.
    void watchPhases(Group& hall) {
        const ActiveWindow* window = contestWindow();
        if (!window) return;
        const Action decided{*this, [this] { decide(); }};
        const Action over{*this, [this] {
                              isClosed_ = true;
                              gUI::showTextOption({.texts = {"跨服衙門活動已結束"},
                                                   .showType = gUI::ShowType::okOnly,
                                                   .okListener = {*this, [] { gFunc::gotoScene("home.homeView"); }}});
                          }};
        // On entry after the decision the countdown may no longer hold the stage that reports it,
        // so it is handled directly. A contest that is over altogether is left to the countdown's
        // last stage.
        if (window->isDecided() && window->phase() != ActivePhase::over) decide();
        // Has no text to write to, so it names the hall as its owner.
        gFunc::countDown({.stages = contestStages(*window, decided, over), .isCallback = true, .owner = &hall});
    }

    void decide() {
        // Both flags are set on every call: `isOver_` belongs to this hall and is reset by a
        // rebuild, `isActiveOver` stays in the model.
        isOver_ = true;
        model_->isActiveOver = true;
        // `exchange` returns the old value, so the first call goes on to draw and a repeated one
        // stops here. This matters when `decide` ran on entry and the end of the run is reported
        // as well.
        if (std::exchange(hasSeenAwards_, true)) return;
        // Needed for participants, whose `refresh` draws no hint; for others `refresh` simply
        // draws it again.
        drawHint();
        if (content_) refresh();
    }

    Ref<Group> mainGroup_;
    Ref<Group> hint_;
    Ref<Group> content_;
    Ref<Group> controls_;
    Ref<Group> resultHolder_;
    ArenaState state_ = ArenaState::noServant;
    bool isOver_ = false;
    bool hasSeenAwards_ = false;
    // Set when the claims end and, unlike the two flags above, not reset by a rebuild.
    bool isClosed_ = false;
};

// Whether the instance is kept is read from the arena's settings once, as this entry is
// constructed.
const SceneEntry<AreaYamenView> entry{"map.areaYamenView", {.keepInstance = crossServerArena().lastsForRun}};

}  // namespace
}  // namespace tavorin::yamen
