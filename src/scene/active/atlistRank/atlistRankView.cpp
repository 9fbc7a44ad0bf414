// The ranking sprints open now, each row leading to its sprint's panel.

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/navigation.h"
#include "scene/active/activityList.h"
#include "scene/active/atlistRank/sprintLooks.h"
#include "scene/active/atlistRank/sprintPanel.h"
#include "tools/timelib.h"

namespace tavorin::atlistRank {
namespace {

// Rows are 20 taller than their 380-high pictures, which leaves a gap between neighbours.
constexpr double rowHeight = 400;
constexpr Size rowSize{700, 380};
constexpr double listTop = 190;
const Color runningColor = Color::of(0x5eed12);
const Color endedColor = Color::of(0xf90202);
// Ignores the seconds it is given, so tallying and claiming show the same fixed words instead of a
// running count.
const gFunc::CountdownWords ended = [](std::int64_t) { return std::string("活動已結束"); };

// Lists the sprints from the view model and puts a sprint's panel over the list when its row is
// entered. The rows' look and red dots are supplied as callbacks to the shared activity list.
class AtlistRankView final : public View<AtlistRankViewModel> {
    void create() override { createMainView(); }

    // Runs again whenever a panel reports that its claims have ended, so it clears the old nodes
    // first; otherwise a second list would be stacked on the first. The rebuild asks
    // `shownSprints` afresh.
    void createMainView() {
        clear();
        add(newRect(screen::size, Color::of(0x313348)), {}, anchor::topLeft);
        add(ui::newMaskLayer(), screen::center);
        add(newImage("assets/image/box/box22.png", {screen::width, 180}), {screen::width / 2, 0}, anchor::top);
        add(newImage("assets/image/title/title66.png"), {screen::width / 2, 90});
        add(ui::newButton({.image = "assets/image/button/btn40.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 50});

        // A sprint without its entry row or its awards has nothing to show, and is left out.
        const double height = screen::height - listTop;
        // The list fills the screen from `listTop` down and is placed by its centre, hence the
        // half height. Inside a row the dot at (315, 285) sits near the upper right corner of the
        // enter button, which is centred at (240, 320) and reaches to (325, 288).
        add(active::createActivityList(
                *this, {.windows = model_->shownSprints(),
                        .size = {rowSize.width, height},
                        .rowHeight = rowHeight,
                        .addLook = {*this, [](Group& row, const ActiveWindow& window) { addLook(row, window); }},
                        .statusPlace = {-330, rowSize.height - 40},
                        .statusStyle = {.size = 22, .color = gColor::lightWhite},
                        .phases = {{.phase = ActivePhase::unlisted,
                                    .words = gFunc::labelled("活動開始倒計時："),
                                    .color = gColor::lightWhite},
                                   {.phase = ActivePhase::running,
                                    .words = gFunc::labelled("活動進行中："),
                                    .color = runningColor},
                                   {.phase = ActivePhase::tallying, .words = ended, .color = endedColor},
                                   {.phase = ActivePhase::claiming, .words = ended, .color = endedColor}},
                        .enter = {.text = "進入活動", .width = 170, .height = 64},
                        .enterPlace = {240, rowSize.height - 60},
                        .redDotPlace = {315, rowSize.height - 95},
                        .isRed = {*this, [this](const ActiveWindow& window) { return isRed(window.smallType); }},
                        .open = {*this, [this](const ActiveWindow& window,
                                               Action refreshRed) { openPanel(window, refreshRed); }}}),
            {screen::width / 2, listTop + height / 2});
    }

    // Draws the still part of a row; the status line, button and dot come from the list's own
    // options. Horizontal places count from the row's middle, so -330 lies near the left edge.
    static void addLook(Group& row, const ActiveWindow& window) {
        const SprintLook& look = lookOf(window.smallType);
        // 380 / 2 + 10 = 200, half of `rowHeight`, which splits the 20 spare units evenly above
        // and below the pictures.
        const double middle = rowSize.height / 2 + 10;
        row.add(newImage(imagePath(look.background), rowSize), {0, middle});
        row.add(newImage(imagePath(look.frame), rowSize), {0, middle});
        row.add(newImage(imagePath(look.badge)), {-rowSize.width / 2 + 80, 90});
        row.add(newImage(imagePath(look.listTitle)), {0, 60});
        // The dark strip spans 260 to 380 and backs the times at 295, the status at 340 and the
        // button at 320. It is added after the pictures so that it covers them.
        row.add(newRect({rowSize.width - 20, 120}, Color::of(0x000000).withAlpha(0.6)), {0, rowSize.height - 60});
        const std::string times =
            fmt::format("活動時間：{}-{}", timelib::formatDayHour(window.aStart), timelib::formatDayHour(window.aEnd));
        row.add(newText(times, {.size = 22, .color = gColor::lightWhite}), {-330, rowSize.height - 85}, anchor::left);
    }

    // Red means a prize is waiting: the run is over, the claims are not, the rank wins something
    // and the claim state is still open.
    bool isRed(int type) const {
        const ActiveWindow* window = model_->getRankActiveConfig(type);
        const SprintRow own = model_->row(type);
        const GameTime now = timelib::getCurTime();
        // The two kinds of sprint use different numbers for an open claim: 2 for the alliances', 0
        // for the rest.
        const int open = type == allianceType ? claimable : notClaimed;
        // From the second after the run's last, without waiting for the tally.
        const bool hasResults =
            window && window->phase(now - 1) > ActivePhase::running && window->phase(now) != ActivePhase::over;
        // The state test is not redundant: `checkInRankByRankType` also accepts an alliance sprint
        // that is already claimed (state 3), and the dot has to go out then.
        return hasResults && model_->checkInRankByRankType(own.rank, type) && own.state == open;
    }

    // The panel is added a moment later, so the window and the callback are captured by value; the
    // reference passed in may be gone by then. Closing the panel refreshes the red dot, while the
    // end of its claims rebuilds the whole list.
    void openPanel(const ActiveWindow& window, Action onClosed) {
        after(1ms, {*this, [this, window, onClosed] {
                        add(make<SprintPanel>(*model_, window,
                                              SprintPanel::Options{.type = window.smallType,
                                                                   .onClosed = onClosed,
                                                                   .onEnded = {*this, [this] { createMainView(); }}}));
                    }});
    }
};

const SceneEntry<AtlistRankView> entry{"active.atlistRankView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::atlistRank
