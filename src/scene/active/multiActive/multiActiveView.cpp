// The boss event's main view: its art, dates and hours, the countdown to today's boss, and the doors to the prop
// panel, the boss screen, the points exchange and the rank awards.

#include <fmt/format.h>

#include "engine/draw/pictures.h"
#include "gamelib/cache/gFileCache.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "scene/active/multiActive/exchangePanel.h"
#include "scene/active/multiActive/multiActiveNav.h"
#include "scene/active/multiActive/propPanel.h"
#include "scene/active/multiActive/rankAwardPanel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::multiActive {

constexpr std::string_view sceneName = "active.multiActiveView";

// Prefers the downloaded picture and falls back to a bundled one of the same name. Effect sheets
// share a single fallback: "btn1.png" maps to its own file, while a name such as "x_effect.png"
// maps to "effect.png".
std::string MultiNav::art(std::string_view name) const {
    const std::string path = gFileCache().activePicture(activeID, name);
    if (pictures().has(path)) return path;
    return fmt::format("assets/image/active/multiActive/{}", name.ends_with("_effect.png") ? "effect.png" : name);
}

namespace {

constexpr Color labelColor = Color::of(0xfff1df);
constexpr Color valueColor = Color::of(0xfffcb2);
// Shared by the plate and the text on it, so the two stay aligned.
constexpr Point countPlace{screen::center.x, 860};

class MainView final : public Group {
public:
    // Builds the view from back to front, since later children are added over earlier ones. The
    // order of the last calls matters too: addCountdown may show the enter button at once, so
    // enter_ has to exist by then.
    explicit MainView(MultiNav nav) : nav_(std::move(nav)) {
        // The look-up gives null for an unknown event. An empty window then stands in, so the view
        // is still built, with blank texts.
        const ActiveWindow* found = nav_.model->getMultiActiveTimeConfig(nav_.activeID);
        const ActiveWindow window = found ? *found : ActiveWindow{};
        add(ui::newMaskLayer(0));
        add(newImage(nav_.art("bg1.jpg"), screen::size), screen::center);
        add(newImage("assets/image/bg/bg125.png"), {screen::center.x, 0}, anchor::top);
        // Below the headline that the event's picture carries.
        add(newText(window.name, {.size = 24, .color = valueColor}), {50, 225}, anchor::left);
        add(newText(window.plain, {.size = 24, .color = labelColor, .width = 650}), {50, 255}, anchor::topLeft);

        const auto props =
            insertWithTag("btnProps",
                          ui::newButton({.image = nav_.art("btn1.png"),
                                         .onRelease = gUI::withClick({*this, [this] { showPropPanel(nav_, {}); }})}),
                          {110, 420});
        animations::breathingScale(*props, {.showScale = 1, .hideScale = 0.95});
        enter_ = insertWithTag("btnEnter",
                               ui::newButton({.image = nav_.art("btn2.png"),
                                              .over = nav_.art("btn2_over.png"),
                                              .onRelease = gUI::withClick({*this, [this] { activeView(nav_); }})}),
                               screen::center);
        animations::breathingScale(*enter_);
        // Hidden until showEnter runs, either from addCountdown at once or when the countdown
        // ends.
        enter_->isVisible = false;
        addCountdown();
        addButtons();
        addDates(window);
    }

private:
    // Chooses between three outcomes: a closing text when the event is over, the enter button when
    // there is nothing to wait for, and otherwise a countdown that ends in the button. The plate
    // and the text are created before the choice because showEnter hides both.
    void addCountdown() {
        plate_ = add(newImage("assets/image/bg/bg140.png"), countPlace);
        count_ = add(newText("", {.size = 24, .color = Color::of(0x009d12)}), countPlace, anchor::center);
        const DailyStatus status = nav_.model->getTimeStatus(nav_.activeID);
        using enum DailyStatus::State;
        if (status.state == over) {
            count_->setText("活動已結束");
            count_->setColor(Color::of(0xf6271d));
            return;
        }
        // Any state other than over and waiting lands here, so the button is shown without a
        // countdown.
        if (status.state != waiting) return showEnter();
        gFunc::countToOpening(count_, status, {*this, [this] { showEnter(); }});
    }

    // Swaps the countdown for the button, which share no state beyond their visibility. Nothing in
    // this class swaps them back.
    void showEnter() {
        enter_->isVisible = true;
        plate_->isVisible = count_->isVisible = false;
    }

    void addButtons() {
        add(gUI::createCommonButton({.text = "積分兌換",
                                     .width = 160,
                                     .onRelease = gUI::withClick({*this, [this] { showExchangePanel(nav_); }})}),
            {screen::center.x - 130, 1130});
        // The ranks and claim states are requested first and the panel is opened from the
        // completion, when data.myInfo has already been refilled. If the request fails, no panel
        // opens.
        const Action openRanks{
            *this, [this] {
                nav_.model->reqMyInfo(nav_.activeID, {*this, [this](const Json&) { showRankAwardPanel(nav_); }});
            }};
        add(gUI::createCommonButton({.text = "排名獎勵", .width = 160, .onRelease = gUI::withClick(openRanks)}),
            {screen::center.x + 130, 1130});
        const auto close = insertWithTag("btnClose", newImage("assets/image/button/btn67.png"), {700, 60});
        // This is a plain image and not a button, so the tap handler plays the sound itself.
        gFunc::setTap(*close, {*this, [] {
                                   gMusic().playEffect("button");
                                   gUI::homeORmap();
                               }});
    }

    // The first line gives the days of the event and the second its daily hours: a pStart of 12
    // and a pEnd of 14 read "12點 - 14點".
    void addDates(const ActiveWindow& window) {
        const auto line = [this](std::string_view label, const std::string& value, double y) {
            add(gUI::createLabelledValue(label, value, valueColor, labelColor, 22), {60, y});
        };
        line("活動日期：", timelib::formatDate(window.aStart) + " - " + timelib::formatDate(window.aEnd), 1230);
        line("活動時間：", fmt::format("{}點 - {}點", window.pStart, window.pEnd), 1270);
    }

    MultiNav nav_;
    Ref<Node> enter_;
    Ref<Node> plate_;
    Ref<Text> count_;
};

/// The scene keeps its view-model for the run; the strip's entry reply fills it before anything is built.
class MultiActiveView final : public View<MultiActiveViewModel> {
    // Settles the model, the event and the root in that order, because MainView takes its own copy
    // of nav. Anything set in nav after that copy would not reach the view or the panels it opens.
    void create() override {
        gMusic().rePlayBGM("multiActive");
        // Prefers the model stored under the scene's name and uses the one passed in when there is
        // none.
        const auto kept = gFunc::sceneModel(sceneName).as<MultiActiveViewModel>();
        MultiNav nav{.model = kept ? kept : model_, .activeID = params_.activeID};
        // Opened by name, as a tour does, it shows the first event listed.
        if (nav.activeID == 0) {
            // With no open event the ID stays 0, and MainView copes with the missing window.
            const std::vector<ActiveWindow> open = nav.model->getAllOpenActive();
            if (!open.empty()) nav.activeID = open.front().smallType;
        }
        // The entry reply may have been received by another instance than the kept one, so it is
        // applied again to the model that the screens will read. Applying it twice is harmless to
        // the counts, as mappingEnter replaces them.
        if (model_ && !model_->enterData().isNull()) nav.model->mappingEnter(model_->enterData());
        // The root must be in nav before MainView is made: panels are added to nav.root of the
        // view's copy.
        nav.root = add(newGroup());
        nav.root->add(make<MainView>(nav));
    }
};

// The name here has to match the one that create looks the kept model up by; both use sceneName.
const SceneEntry<MultiActiveView> entry{sceneName, {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::multiActive
