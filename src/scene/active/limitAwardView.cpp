// The goal activities open now, each row leading to its ladder.

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/navigation.h"
#include "scene/active/activityList.h"
#include "scene/active/limitGoalPanel.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

// The plate is 14 lower than the row, 200 of 214, which leaves the space between two rows.
constexpr double rowHeight = 214;
constexpr Size listSize{720, 960};
constexpr double listTop = 250;

// The screen with the list of goal activities. The list calls back into the view to draw a row, to
// ask for its red dot and to open its ladder; when an activity runs out, the whole view is drawn
// again.
class LimitAwardView final : public View<LimitAwardViewModel> {
    void create() override { createMainView(); }

    void createMainView() {
        // The view is also drawn anew after an activity has ended, so what stood there before has
        // to go first.
        clear();
        add(ui::newMaskLayer(), screen::center);
        add(newImage("assets/image/bg/bg132.jpg"), screen::center);
        add(newImage("assets/image/box/box28.png"), {screen::width / 2, 0}, anchor::top);
        add(newImage("assets/image/box/box29.png"), {screen::width / 2, screen::height}, anchor::bottom);
        add(newImage("assets/image/title/title40.png"), {screen::width / 2, 120});
        add(newText("活動期間滿足任務條件即可領取獎勵", {.size = 24, .color = gColor::lightWhite}),
            {screen::width / 2, 200});
        add(ui::newButton({.image = "assets/image/button/btn46.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 60});

        // The open activities are asked for on every drawing, so a redraw works from the current
        // ones. The list is placed by its middle: 250 + 480 = 730, so it reaches from 250 to 1210.
        add(createActivityList(
                *this, {.windows = LimitAwardViewModel::getOpenAcctive(),
                        .size = listSize,
                        .rowHeight = rowHeight,
                        .addLook = {*this, [](Group& row, const ActiveWindow& window) { addLook(row, window); }},
                        .statusPlace = {-320, 160},
                        .statusStyle = {.size = 22, .color = gColor::hex("11be15")},
                        .labelStyle = TextStyle{.size = 22, .color = gColor::lightWhite},
                        .label = "倒計時：",
                        .phases = {{.phase = ActivePhase::unlisted, .label = "活動開始倒計時："},
                                   {.phase = ActivePhase::running, .label = "活動結束倒計時："},
                                   {.phase = ActivePhase::claiming, .label = "領獎倒計時："}},
                        .enter = {.text = "進入活動"},
                        .enterPlace = {230, 130},
                        .redDotPlace = {300, 95},
                        .isRed = {*this, [this](const ActiveWindow& window) { return model_->getRed(window); }},
                        .open = {*this, [this](const ActiveWindow& window,
                                               Action refreshRed) { openPanel(window, refreshRed); }},
                        .onLastSecond = {*this, [this] { showEnded(); }}}),
            {screen::width / 2, listTop + listSize.height / 2});
    }

    // In a row, x counts from the middle and y from the top: the plate is centred at 107 and
    // covers 7 to 207, and texts at -320 start near its left edge.
    static void addLook(Group& row, const ActiveWindow& window) {
        row.add(ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width - 20, rowHeight - 14}, 20),
                {0, rowHeight / 2});
        // The picture is named after the type, so smallType 3 needs a limit_tip/3.png.
        row.add(newImage(fmt::format("assets/image/tip/limit_tip/{}.png", window.smallType)), {-160, 50});
        row.add(newText("活動日期：" + LimitAwardViewModel::getLimitActiveDate(window),
                        {.size = 22, .color = gColor::lightWhite}),
                {-320, 115}, anchor::left);
    }

    // The redraw waits for the OK, so until then the old rows stay behind the box.
    void showEnded() {
        gUI::showTextOption({.texts = {"活動已結束"},
                             .showType = gUI::ShowType::okOnly,
                             .okListener = {*this, [this] { createMainView(); }}});
    }

    // Opens the ladder of one activity after a pause of 100 ms, with a mask layer over the view
    // until then. The list's refreshRed comes in as onClosed and is handed on to the panel.
    void openPanel(const ActiveWindow& window, Action onClosed) {
        const auto cover = add(ui::newMaskLayer(), screen::center);
        // Only the type is copied for later, as the reference to the window need not be valid once
        // the pause is over.
        after(100ms, {*this, [this, type = window.smallType, cover, onClosed] {
                          cover->remove();
                          const ActiveLimitRow* config = LimitAwardViewModel::getLimitActiveConfig(type);
                          // Without a config for the type no panel opens; the mask is gone by
                          // then, so the list can be used again.
                          if (config) add(make<LimitGoalPanel>(*model_, *config, onClosed));
                      }});
    }
};

// Constructed at program start, which enters the view under its scene name.
const SceneEntry<LimitAwardView> entry{"active.limitAwardView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::active
