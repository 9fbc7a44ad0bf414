/*
 * Builds the raid's hall and keeps it in step with the clock. The constructor lays the fixed
 * picture and the empty groups, reads the window times once, and then calls `update`. Each
 * `update` redraws through `showNow` and starts one countdown to the next boundary, whose end
 * calls `update` again. The chain stops when a window seen running has ended, or when no boundary
 * is left. The phases of the previous pass, kept in `lastLegion_` and `lastBoss_`, tell a change
 * that happened in front of the player from a state that was already there on opening.
 */
#include "scene/map/raid/hall.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/raidWindow.h"
#include "gamelib/battle/resultCard.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "scene/map/raid/raidPages.h"
#include "scene/map/raid/rankBoxes.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

using timelib::WindowEnd;
using timelib::WindowPhase;

constexpr Point stripPlace{screen::center.x, 190};
constexpr Point titlePlace{screen::center.x, 110};

void playMusic(std::string_view name) {
    // A track that is already playing is left alone, so the repeated passes of `update` don't
    // start it over.
    if (gMusic().currentBGM() != name) gMusic().rePlayBGM(name);
}

class Hall final : public Group {
public:
    Hall(Ref<RaidViewModel> model, RaidNav nav) : model_(std::move(model)), nav_(std::move(nav)) {
        add(ui::newMaskLayer(0));
        add(newImage("assets/image/bg/bg107.jpg", screen::size), screen::center);
        calm_ = add(newImage("assets/image/bg/bg131.jpg", screen::size), screen::center);
        // Added empty at this point so that what `addEntry` puts in later keeps its place among
        // the children: after the backgrounds, before the flags and the frame.
        entry_ = add(newGroup());
        addFlags(*this);
        const auto top = add(newImage("assets/image/bg/bg58.png"), {screen::center.x, 40});
        top->yScale = -1;
        add(newImage("assets/image/bg/bg58.png"), {screen::center.x, screen::height - 40});
        add(newImage("assets/image/bg/bg140.png"), stripPlace);
        // Has to come before the check of `boss.start` below and before `update`, which both read
        // it.
        times_ = getStartOverTimeTable();
        title_ = add(newGroup());
        addSchedule();
        strip_ = add(newGroup(), stripPlace);
        const GameTime now = timelib::getCurTime();
        // Until the boss's window opens, a name still held here belongs to an earlier fight.
        // `fillStrip` would show it as the killer as soon as the window runs.
        if (now < times_.boss.start) model_->bossKiller.nickName.clear();
        addButtons();
        // Needs `title_`, `strip_` and `entry_` to exist, since the first pass fills them.
        update();
        showRankAward(*this, *model_);
    }

private:
    /// The hall's own title before and between the windows; while one runs, its entry brings its own.
    void showTitle(GameTime now) {
        // Both comparisons are strict, so the second `legion.end` itself belongs to neither side
        // and shows no title. `update` therefore also wakes at `legion.end + 1`.
        const bool isBetween =
            (now > times_.legion.end && now < times_.boss.start) || (now > times_.boss.end && now < times_.midnight);
        title_->clear();
        if (now < times_.legion.start) {
            title_->add(newImage("assets/image/title/title59.png"), titlePlace);
        } else if (isBetween) {
            title_->add(newImage("assets/image/title/title82.png"), titlePlace);
        }
    }

    void addSchedule() {
        constexpr Point panelPlace{210, 1130};
        add(ui::newSprite9Image("assets/image/image9/image56.png", {380, 200}, 20), panelPlace);
        const auto line = [this](const std::string& text, Color color, double y) {
            add(newText(text, {.size = 24, .color = color}), {40, panelPlace.y + y}, anchor::left);
        };
        // Row 1 holds the legion's hours and row 2 the boss's. A `pStart` of 12 and a `pEnd` of 14
        // give "12:00 - 14:00"; a missing row gives "0:00 - 0:00" instead of failing.
        const auto hours = [](int row) {
            const RaidWindowRow* window = serverData().table<RaidWindowRow>().at(row);
            return fmt::format("{}:00 - {}:00", window ? window->pStart : 0, window ? window->pEnd : 0);
        };
        line("蒙古軍來襲", gColor::orange, -72);
        line("襲擊時間：每日" + hours(1), gColor::lightWhite, -26);
        line("圍剿Korvash", gColor::orange, 24);
        line("圍剿時間：每日" + hours(2), gColor::lightWhite, 70);
    }

    void addButtons() {
        add(gUI::createCommonButton({.text = "排行榜", .onRelease = gUI::withClick({*this, [this] { openRanks(); }})}),
            {600, 1080});
        add(gUI::createCommonButton(
                {.text = "積分兌換", .onRelease = gUI::withClick({*this, [this] { add(createExchangeBox(model_)); }})}),
            {600, 1170});
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn67.png",
                                     .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
                      {700, 84});
    }

    void openRanks() {
        // The box is created in the reply's callback, so it is built after the ranking has been
        // asked for and answered.
        model_->reqRank({*this, [this] { add(createRankBox(model_)); }});
    }

    // Replaces the whole strip. An empty prompt leaves it blank, and an empty value leaves the
    // prompt alone in the middle; otherwise both are centred as one line.
    void setStrip(const std::string& prompt, const std::string& value, Color valueColor = gColor::lightWhite,
                  Color promptColor = gColor::lightWhite) {
        strip_->clear();
        if (prompt.empty()) return;
        layout::Nodes line{strip_->add(newText(prompt, {.size = 28, .color = promptColor}))};
        if (!value.empty()) line.push_back(strip_->add(newText(value, {.size = 28, .color = valueColor})));
        layout::centerInX(0, line);
    }

    /// The prompt, and the time left to `start` after it, counted until the next change of the hall.
    void setCountdown(const std::string& prompt, GameTime start) {
        setStrip(prompt, timelib::format(start - timelib::getCurTime()), gColor::green);
        // Relies on `setStrip` adding the value last. The prompt and the formatted time must both
        // be non-empty, or the last child would not be the time.
        counted_ = strip_->children().back().as<Text>();
        countedTo_ = start;
    }

    /// The hall as the clock has it, and then again at the next second at which any of it changes.
    void update() {
        // The last pass's text goes when the strip is cleared, so it must not be handed to the new
        // countdown. It stays null unless `setCountdown` runs in this pass.
        counted_ = nullptr;
        if (!showNow()) return;
        const GameTime now = timelib::getCurTime();
        std::optional<GameTime> next;
        // Takes the smallest time after now, whatever order the windows have. The `end + 1`
        // entries serve the strict comparisons in `showTitle` and `fillStrip`: a hall opened
        // exactly at `legion.end` wakes one second later and then shows the countdown to the boss.
        for (const GameTime at : {times_.legion.start, times_.legion.end, times_.legion.end + 1, times_.boss.start,
                                  times_.boss.end, times_.boss.end + 1, times_.midnight}) {
            if (at > now && (!next || at < *next)) next = at;
        }
        // After the last boundary nothing more is scheduled, and the hall stays as drawn.
        if (!next) return;
        gFunc::CountdownWords words;
        // The text counts to `countedTo_`, while the stage ends at `next`, which can be an earlier
        // change. The start is captured by value, so a later `setCountdown` doesn't alter words
        // already in use.
        if (counted_)
            words = [start = countedTo_](std::int64_t) { return timelib::format(gFunc::secondsUntil(start)); };
        // Runs even without a text, for the sake of `onEnd`, which starts the next pass. The strip
        // is centred again on each draw because the width of the time changes with its digits.
        gFunc::countDown(
            {.text = counted_,
             .stages = {{.end = *next, .words = words, .onEnd = {*this, [this] { update(); }}, .showsZero = false}},
             .onDraw = {*strip_, [strip = strip_] { layout::centerInX(0, strip->children()); }},
             .owner = this});
    }

    /// False once a window has ended, when the hall stops.
    bool showNow() {
        // One reading of the clock serves both phases, the strip and the title, so they can't
        // disagree at a boundary.
        const GameTime now = timelib::getCurTime();
        const WindowPhase legion = times_.legion.phaseAt(now, WindowEnd::exclusive);
        WindowPhase boss = times_.boss.phaseAt(now, WindowEnd::exclusive);
        // The boss's window counts as over only when the legion's is over too; until then an ended
        // one reads as still to come.
        if (legion != WindowPhase::over && boss == WindowPhase::over) boss = WindowPhase::before;
        fillStrip(now, legion, boss);
        showTitle(now);
        buildEntry(legion, boss);
        // The first pass has nothing to compare with, so a hall opened after a window has ended
        // shows no end dialog. The flag is cleared after `buildEntry`, which still reads it.
        if (isFirstShow_) {
            isFirstShow_ = false;
        } else if (lastBoss_ == WindowPhase::running && boss == WindowPhase::over) {
            return endWindow("圍剿Korvash活動已結束");
        } else if (lastLegion_ == WindowPhase::running && legion == WindowPhase::over) {
            return endWindow("蒙古軍來襲活動已結束");
        }
        // Stored last, because `buildEntry` and the checks above need the phases of the previous
        // pass.
        lastLegion_ = legion;
        lastBoss_ = boss;
        return true;
    }

    // The first case that fits wins, and the boss's cases come before the legion's. `killer` stays
    // empty while nobody has felled the boss.
    void fillStrip(GameTime now, WindowPhase legion, WindowPhase boss) {
        const std::string& killer = model_->bossKiller.nickName;
        if (boss == WindowPhase::running) {
            playMusic("raidFight");
            if (killer.empty()) return setStrip("Korvash已抵達戰場", "", {}, gColor::green);
            return setStrip("擊殺者：", killer, gColor::red);
        }
        if (now > times_.boss.end && now < times_.midnight) {
            if (killer.empty()) {
                playMusic("raid");
                return setStrip("Korvash已逃跑", "");
            }
            return setStrip("擊殺者：", killer, gColor::red);
        }
        if (legion == WindowPhase::before) {
            playMusic("raid");
            return setCountdown("預計來襲時間：", times_.legion.start);
        }
        if (legion == WindowPhase::running) {
            playMusic("raidFight");
            return setStrip("蒙古軍已抵達戰場", "", {}, gColor::green);
        }
        if (now > times_.legion.end && now < times_.boss.start) {
            playMusic("raid");
            return setCountdown("預計圍剿時間：", times_.boss.start);
        }
        // Reached in the gaps that the strict comparisons leave, such as the very second
        // `boss.end`, and from midnight on if the legion's window is over.
        setStrip("", "");
    }

    // Builds the entry once per hall. If both windows run, the boss's entry is the one built.
    void buildEntry(WindowPhase legion, WindowPhase boss) {
        if (hasEntry_) return;
        const bool isBoss = boss == WindowPhase::running;
        if (!isBoss && legion != WindowPhase::running) return;
        hasEntry_ = true;
        addEntry(isBoss);
        const WindowPhase before = isBoss ? lastBoss_ : lastLegion_;
        // Only a hall that was open while the window was still to come fades the entry in and
        // announces it. One opened in the middle of a window shows the entry at once.
        if (isFirstShow_ || before != WindowPhase::before) return;
        entry_->alpha = 0;
        tween::to(*entry_, {.alpha = 1, .time = 200ms});
        gUI::toast(isBoss ? "Korvash來襲！" : "蒙古軍團來襲！");
    }

    void addEntry(bool isBoss) {
        calm_->isVisible = false;
        entry_->add(newImage("assets/image/bg/raid/raid2.png"), {screen::center.x, 820});
        entry_->add(newImage(isBoss ? "assets/image/bg/raid/raid3.png" : "assets/image/bg/raid/raid4.png"),
                    {screen::center.x, 420});
        entry_->add(newImage(isBoss ? "assets/image/title/title60.png" : "assets/image/title/title59.png"), titlePlace);
        // `isBoss` is fixed when the entry is built, so the button keeps leading to the fight
        // whose picture it stands under.
        const Action enter{*this, [this, isBoss] { isBoss ? enterBoss() : enterLegion(); }};
        const auto button = entry_->insertWithTag(
            "btnEnter", ui::newButton({.image = "assets/image/button/btn35.png", .onRelease = enter}),
            {screen::center.x, 700});
        animations::breathingScale(*button, {.showScale = 1, .hideScale = 0.9});
    }

    void enterLegion() {
        playMusic("raidFight");
        gMusic().playEffect("button");
        // The callback holds its own `model` and `nav`, because `openLegion` removes this hall;
        // nothing in it goes through `this`.
        model_->reqIntoCrops({*this, [model = model_, nav = nav_] {
                                  // Keeps the wave within the table: with 30 waves, wave 31 asks
                                  // for a servant for wave 30. With a count of 0 the limit is 1,
                                  // not 0.
                                  const int wave = std::min(model->intoCropsData.wave, std::max(legionCount(), 1));
                                  nav.openLegion(model->getNotCombat(RaidFight::legion, wave));
                              }});
    }

    void enterBoss() {
        playMusic("raidFight");
        gMusic().playEffect("button");
        model_->reqBoss({*this, [model = model_, nav = nav_] { nav.openBoss(model->getNotCombat(RaidFight::boss)); }});
    }

    // Returns false in every case, so `showNow` can return it directly and `update` schedules
    // nothing more. OK builds a new hall, which starts with fresh phases.
    bool endWindow(const std::string& text) {
        gUI::showTextOption({.texts = {text}, .showType = gUI::ShowType::okOnly, .okListener = nav_.createMainView});
        return false;
    }

    Ref<RaidViewModel> model_;
    RaidNav nav_;
    RaidTimes times_;
    Ref<Node> calm_;
    Ref<Group> entry_;
    Ref<Group> title_;
    Ref<Group> strip_;
    // Set only while the strip shows a countdown; it points to a child of `strip_`.
    Ref<Text> counted_;
    GameTime countedTo_ = 0;
    bool isFirstShow_ = true;
    bool hasEntry_ = false;
    WindowPhase lastLegion_ = WindowPhase::before;
    WindowPhase lastBoss_ = WindowPhase::before;
};

}  // namespace

Ref<Group> createHall(Ref<RaidViewModel> model, const RaidNav& nav) {
    return make<Hall>(std::move(model), nav);
}

}  // namespace tavorin::raid
