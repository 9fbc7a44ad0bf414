/*
 * Draws the panel that tells the state of the arena and starts whatever the player can do next.
 * Each refresh asks the model for the state, then shows either a plate, where the whole panel
 * takes the tap, or a bubble, which is a button of its own, with texts built for that state. A tap
 * leads through a model request to the rival dialog or to the board before the fight. The actions
 * are free functions on the screens, so they work without the panel. A finished cooldown refreshes
 * the panel by itself; other changes of state show only after a call to refresh.
 */
#include <fmt/format.h>

#include <algorithm>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/animations.h"
#include "tools/timelib.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

constexpr Size plateSize{410, 120};
constexpr double narrowPlate = 260;
constexpr Size bubbleSize{300, 120};
constexpr Size pressedBubbleSize{320, 140};
/// The bubble that offers the extra cases holds a longer line.
constexpr double wideBubble = 400;
/// How far right of its place the panel may reach, which keeps it on the screen where the hall puts it.
constexpr double rightReach = 180;

// One group holds the texts of whichever state is shown, and one timer serves both the moving dots
// and the cooldown, so at most one of them runs at a time.
class StatePanel final : public Group {
public:
    explicit StatePanel(ArenaScreens& screens) : screens_(screens) {
        plate_ = add(ui::newSprite9Image("assets/image/scene/yamen/plate.png", plateSize));
        bubble_ = insertWithTag(
            "stateBubble",
            ui::newButton({.image = ui::newSprite9Image("assets/image/scene/yamen/bubble.png", bubbleSize),
                           .over = ui::newSprite9Image("assets/image/scene/yamen/bubble_over.png", pressedBubbleSize),
                           .onRelease = gUI::withClick({*this, [this] { onBubble(); }})}));
        texts_ = add(newGroup());
        animations::breathingScale(*bubble_, {.showScale = 1, .hideScale = 0.95});
        animations::breathingScale(*texts_, {.showScale = 1, .hideScale = 0.95});
        // The whole panel shrinks under the finger while it speaks; the bubble answers its own presses.
        gFunc::setTap(*this, gUI::withClick({*this, [this] { actOnTap(); }}),
                      {.isEnabled = {*this, [this] { return plate_->isVisible; }}});
        // Comes last because it sizes and fills the plate, the bubble and the text group, which
        // must all exist by then.
        refresh();
    }

    void refresh() {
        YamenViewModel& model = screens_.model();
        state_ = model.getState();
        texts_->clear();
        // The old timer writes into a text that has just been taken out of the panel, so it must
        // stop before the new state sets up its own.
        timer_.cancel();
        // These are the two states that actOnState can act on. The others use the bubble, and the
        // tap on the whole panel is switched off with the plate.
        const bool isSpeaking = state_ == ArenaState::arrived || state_ == ArenaState::fighting;
        plate_->isVisible = isSpeaking;
        bubble_->isVisible = !isSpeaking;
        const double plateWidth = state_ == ArenaState::fighting ? narrowPlate : plateSize.width;
        plate_->setWidth(plateWidth);
        const double widening = state_ == ArenaState::extraCases ? wideBubble - bubbleSize.width : 0;
        // Both looks of the button are widened by the same amount, so the pressed one stays 20
        // larger each way: 400 and 420 for the extra cases, 300 and 320 otherwise.
        bubble_->normalImage().setSize({bubbleSize.width + widening, bubbleSize.height});
        bubble_->overImage().setSize({pressedBubbleSize.width + widening, pressedBubbleSize.height});
        // Each grows to the left, so that it stays on the screen beside the figure.
        plate_->x = std::min(0.0, rightReach - plateWidth / 2);
        // A bubble 300 wide gives 180 - 150 = 30, which is capped to 0, so it stays centred; one
        // 400 wide gives 180 - 200 = -20 and shifts left. By the same rule the plate of 410 moves
        // to -25, and the narrow one stays at 0.
        bubble_->x = std::min(0.0, rightReach - (bubbleSize.width + widening) / 2);
        // The texts are not children of the plate or the bubble, so they have to be moved along
        // with the visible one.
        texts_->x = isSpeaking ? plate_->x : bubble_->x;
        switch (state_) {
            case ArenaState::arrived: showArrival(); break;
            case ArenaState::fighting: showBusy(); break;
            case ArenaState::coolingDown: showCooldown(); break;
            case ArenaState::extraCases: showExtraCases(); break;
            case ArenaState::dayOver: line("今日已無案件可審！", 0); break;
            case ArenaState::noServant: line("無60級的門客可出使", 0); break;
        }
    }

private:
    // Returns the text so that a caller can go on changing it, as the dots and the countdown do.
    Ref<Text> line(std::string_view text, double y, Color color = gColor::deepCoffee, double size = 28) {
        return texts_->add(newText(text, {.size = size, .color = color, .align = Align::center}), {0, y},
                           anchor::center);
    }

    void showArrival() {
        // By the table, so that a servant id without a record (0 before the first entry) reads as no name.
        const std::string name = ServantModel::getName(screens_.model().data.myServantID);
        texts_->add(
            ui::newMultiText(
                {.texts = {{"大人門下", gColor::deepCoffee}, {name, gColor::orange}, {"前來參見!", gColor::deepCoffee}},
                 .size = 28}),
            {0, 0}, anchor::center);
    }

    void showBusy() {
        const std::string busy = screens_.model().getHaveAccept();
        const auto text = line(busy, 0);
        // The counter is shared, so it lives on between ticks and belongs to the timer's callback
        // rather than to the panel.
        const auto dots = std::make_shared<int>(0);
        timer_ = every(300ms, {*text, [text, busy, dots] {
                                   *dots = (*dots + 1) % 4;
                                   // Always built from the bare words, so the dots do not add up:
                                   // they run 1, 2, 3, 0 and start over every 1.2 seconds.
                                   text->setText(busy + std::string(static_cast<std::size_t>(*dots), '.'));
                               }});
    }

    void showCooldown() {
        line("退堂休息中...", -22);
        // The countdown fills the empty green line. At its end refresh asks the model again, so
        // the panel leaves this state without a tap.
        timer_ = gFunc::countDown({.text = line("", 22, gColor::green),
                                   .stages = {{.end = screens_.model().data.nextFightTime,
                                               .words = gFunc::labelled("冷卻:"),
                                               .onEnd = {*this, [this] { refresh(); }}}},
                                   .isCallback = true});
    }

    void showExtraCases() {
        const YamenData& data = screens_.model().data;
        line("今日審案已達上限", -22);
        // Fights beyond the normal ones have used up extra cases. With 4 normal, 3 extra and 5
        // fought, one extra is spent and the line reads (2/3).
        const int left = data.propTimes - (data.fightTimes - data.normalTimes);
        texts_->add(ui::newMultiText({.texts = {{"是否增加額外次數?", gColor::deepCoffee},
                                                {fmt::format("({}/{})", left, data.propTimes), gColor::green}},
                                      .size = 28}),
                    {0, 22}, anchor::center);
    }

    // The bubble is also shown while cooling down, when the day is over and without a servant; a
    // press then has no effect.
    void onBubble() {
        if (state_ == ArenaState::extraCases) startExtraCase(screens_);
    }

    // The state is read from the model again at this point, so the action follows the present
    // state even if state_ is older.
    void actOnTap() { actOnState(screens_); }

    ArenaScreens& screens_;
    ArenaState state_ = ArenaState::noServant;
    Ref<ui::Sprite9Image> plate_;
    Ref<ui::Button> bubble_;
    Ref<Group> texts_;
    Timer timer_;
};

}  // namespace

Ref<Group> createStateView(ArenaScreens& screens) {
    return make<StatePanel>(screens);
}

void actOnState(ArenaScreens& screens) {
    YamenViewModel& model = screens.model();
    Group& owner = screens.view();
    switch (model.getState()) {
        case ArenaState::arrived:
            model.reqRival({owner, [&screens, &model](const Json&) {
                                // The reply itself is not read; the model's data is looked at once
                                // it has come. An enemyUserID of 0 means that there is no rival to
                                // offer, and no dialog opens.
                                if (model.data.enemyUserID != 0) screens.createRivalView(model.data.myServantID, false);
                            }});
            break;
        case ArenaState::fighting: model.reqEnterPreFight({owner, [&screens] { screens.preFightView(); }}); break;
        default: break;
    }
}

// Sends no rival's id and skips the rival dialog, going straight to the board once the request is
// answered.
void startExtraCase(ArenaScreens& screens) {
    YamenViewModel& model = screens.model();
    model.reqReady({.fightType = FightType::extraCase, .enemyUserID = 0, .servantID = model.data.myServantID},
                   {screens.view(), [&screens] { screens.preFightView(); }});
}

}  // namespace tavorin::yamen
