/*
 * Builds the page the hunt opens on and leads from it to the hall, the shop and the rank awards.
 * The constructor lays out the art and the story, then adds the details, the status and the
 * buttons in turn. What stands in the status spot follows the day's state: a countdown, an entry
 * button or a closing text. The ways on to the hunt's other pages first send a request through the
 * view model in nav_, and open the page from the request's callback, because that page is drawn
 * from what the reply filled in.
 */
#include "scene/map/rootDemon/introPage.h"
#include "scene/map/rootDemon/rankAwards.h"
#include "scene/map/rootDemon/shopView.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::rootDemon {
namespace {

constexpr auto story =
    "      近來京畿四郊妖氛大起，山精水怪趁夜出沒，百姓閉戶不敢夜行，朝廷特命大人率門客巡察四方、降妖除魔。"
    "凡斬妖有功者論功行賞，開得妖窟寶箱者所得盡歸其主，聯盟同僚亦可共享敵情，合力剷除妖王。";
constexpr Color startColor = Color::of(0x009d12);
constexpr Color endedColor = Color::of(0xf6271d);
// The plate, the status text and the entry button share this spot, so the text and the button must
// not be visible together.
constexpr Point statusPlace{screen::center.x, 830};
constexpr double bottomButtons = 1230;

class IntroPage final : public Group {
public:
    explicit IntroPage(DemonNav nav) : nav_(std::move(nav)) {
        add(ui::newMaskLayer(0));
        add(newImage("assets/image/scene/rootDemon/bg/bg1.jpg"), {screen::center.x, screen::height}, anchor::bottom);
        add(newImage("assets/image/scene/rootDemon/box/box1.png"), {screen::center.x, 1010});
        add(newImage("assets/image/scene/rootDemon/title/title1.png"), {screen::center.x, 110});
        add(newText(story, {.size = 24, .color = gColor::lightWhite, .width = 600}), {75, 190}, anchor::topLeft);
        addDetails();
        addStatus();
        addButtons();
    }

private:
    void addDetails() {
        // With no window a default one stands in, so both lines are still drawn and no null
        // pointer is read.
        const ActiveWindow* window = demonWindow();
        const ActiveWindow shown = window ? *window : ActiveWindow{};
        add(newText("活動詳情", {.size = 28, .color = gColor::orange}), {90, 560}, anchor::left);
        // The value starts 6 past the measured width of its prompt, so prompts of different
        // lengths need no places of their own: a prompt 120 wide puts its value at 90 + 120 + 6 =
        // 216.
        const auto line = [this](const std::string& prompt, const std::string& value, double y) {
            const auto label = add(newText(prompt, {.size = 26, .color = gColor::lightWhite}), {90, y}, anchor::left);
            add(newText(value, {.size = 26, .color = gColor::green}), {90 + label->width() + 6, y}, anchor::left);
        };
        line("活動日期:", shown.dateSpan(timelib::formatDayHour), 610);
        line("活動時間:", fmt::format("{}點-{}點", shown.pStart, shown.pEnd), 655);
    }

    void addStatus() {
        plate_ = add(newImage("assets/image/bg/bg140.png"), statusPlace);
        status_ = add(newText("", {.size = 24, .color = startColor}), statusPlace, anchor::center);
        enter_ = insertWithTag("btnEnter",
                               ui::newButton({.image = "assets/image/button/btn35.png",
                                              .over = "assets/image/button/btn35_over.png",
                                              .onRelease = {*this, [this] { enter(); }}}),
                               {screen::center.x, 830});
        animations::breathingScale(*enter_);
        // Hidden until openEntry shows it. All three members must be set before the switch below,
        // since openEntry touches each of them and runs at once when the hunt is already running.
        enter_->isVisible = false;
        const DailyStatus now = nav_.model->getTimeStatus();
        switch (now.state) {
            using enum DailyStatus::State;
            // The countdown gets the status text to work on and openEntry to call, so the page can
            // change to the button without being built again.
            case waiting: gFunc::countToOpening(status_, now, {*this, [this] { openEntry(); }}); break;
            case running: openEntry(); break;
            case over: showEnded("活動已結束"); break;
            case closedForToday: showEnded("今日活動已結束"); break;
        }
    }

    // Leaves the plate in place behind the text and the entry button hidden.
    void showEnded(const char* text) {
        status_->setText(text);
        status_->setColor(endedColor);
    }

    // Swaps the plate and its text for the button that stands on the same spot.
    void openEntry() {
        enter_->isVisible = true;
        status_->isVisible = false;
        plate_->isVisible = false;
    }

    void addButtons() {
        const Action openShop{
            *this, [this] {
                nav_.model->reqActivityShop({*this, [this] { nav_.parent->add(createShopView(nav_)); }});
            }};
        add(gUI::createCommonButton({.text = "活動商店", .onRelease = gUI::withClick(openShop)}),
            {screen::center.x, bottomButtons});
        const Action openRanks{
            *this, [this] {
                // The award page reads both of the player's claims as soon as it is built, so they
                // are requested first.
                nav_.model->reqEnterAwardList({*this, [this] { nav_.parent->add(createRankAwardView(nav_)); }});
            }};
        add(gUI::createCommonButton({.text = "排名獎勵", .onRelease = gUI::withClick(openRanks)}),
            {screen::center.x + 250, bottomButtons});
        const auto close = add(newImage("assets/image/button/btn67.png"), {700, 84});
        gFunc::setTap(*close, {*this, [] {
                                   gMusic().playEffect("button");
                                   gUI::homeORmap();
                               }});
    }

    void enter() {
        nav_.model->reqEnterFight(
            1, {*this, [this] {
                    gMusic().playEffect("button");
                    // The state is tested again here because the button stays visible once shown,
                    // even if the page is left open past the closing hour. A null window counts as
                    // over, and is tested before isDecided is called on it.
                    const ActiveWindow* window = demonWindow();
                    const bool isOver = !window || window->isDecided();
                    if (nav_.model->getTimeStatus().state != DailyStatus::State::running || isOver) {
                        gUI::showTextOption({.texts = {"活動時間已結束"}, .showType = gUI::ShowType::okOnly});
                        return;
                    }
                    // This callback is set by the scene's view, which adds the hall over this page
                    // in the same parent group.
                    nav_.createHallView();
                }});
    }

    // A copy held by the page, because the button callbacks read it long after the constructor's
    // argument is gone.
    DemonNav nav_;
    Ref<Node> plate_;
    Ref<Text> status_;
    Ref<Node> enter_;
};

}  // namespace

Ref<Group> createMainView(const DemonNav& nav) {
    return make<IntroPage>(nav);
}

}  // namespace tavorin::rootDemon
