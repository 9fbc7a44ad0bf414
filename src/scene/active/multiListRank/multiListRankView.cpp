/*
 * Lists the open contests of the view model as large rows and leads from a row into the contest's
 * map scene. Each row joins a status text and an entry button to one countdown: the countdown
 * writes the words for the current phase, and at the end of a phase a callback repaints the text
 * and switches the button. Entering checks the phase once more, stores the player's role for that
 * contest and only then changes scene. The list itself is read once, when the main view is
 * created.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "scene/active/multiListRank/multiListRankViewModel.h"
#include "scene/active/multiUI/multiUI.h"
#include "ui/ui.h"

namespace tavorin::multiRank {
namespace {

constexpr Size listSize{750, 1160};
// At 480 a row, the 1160 high list shows two whole rows and part of a third.
constexpr double rowHeight = 480;
constexpr std::string_view art = "assets/image/scene/multiListRank/";

/// Whether a row can be entered, in green, in its phase.
bool isOpen(ActivePhase phase) {
    return phase == ActivePhase::running || phase == ActivePhase::claiming;
}

class MultiListRankView final : public View<MultiListRankViewModel> {
    void create() override {
        multiUI::init(model_);
        createMainView();
    }

    void createMainView() {
        // Placed first, below all the rest, so that touches missing the view's own controls do not
        // reach what lies underneath.
        add(ui::newMaskLayer(0.01))->blockTouches();
        add(newImage(fmt::format("{}bg/bg1.jpg", art), {screen::width, screen::height}), {0, 0}, anchor::topLeft);
        add(newImage(fmt::format("{}title/title1.png", art)), {screen::center.x, 60});
        add(newImage("assets/image/bg/bg58.png"), {screen::center.x, screen::height}, anchor::bottom);
        add(ui::newButton({.image = "assets/image/button/btn67.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {694, 52});

        const auto list = add(newScrollView({.size = listSize}), {0, 120}, anchor::topLeft);
        const std::vector<ActiveWindow> windows = MultiListRankViewModel::getOpenActive();
        for (std::size_t index = 0; index < windows.size(); ++index) {
            // The position is the middle of the row: the first is centred at 240, the second at
            // 720. addRow() therefore places its parts relative to the centre, with negative y
            // above it.
            const auto row =
                list->add(newGroup(), {listSize.width / 2, (static_cast<double>(index) + 0.5) * rowHeight});
            addRow(*row, windows[index]);
        }
    }

    void addRow(Group& row, const ActiveWindow& window) {
        row.add(newImage(fmt::format("{}bg/bg4.png", art)));
        row.add(newImage(fmt::format("{}titlebox/titlebox3.png", art)), {0, -170});
        // The picture's name contains the contest's smallType, so a further type let through by
        // getOpenActive() needs a yamen_ picture of its own.
        row.add(newImage(fmt::format("{}title/yamen_{}.png", art, window.smallType)), {0, -170});
        row.add(newImage(fmt::format("{}bg/lantern.png", art)), {-320, -150});
        row.add(newImage(fmt::format("{}bg/lantern.png", art)), {320, -150});
        row.add(newText("活動時間：" + window.dateSpan(timelib::formatDayHour), {.size = 26}), {0, 60});
        const auto status = row.add(newText("", {.size = 26}), {0, 104});
        const auto button = row.add(ui::newButton({.image = fmt::format("{}button/button1.png", art),
                                                   .over = fmt::format("{}button/button1_over.png", art),
                                                   .text = "進入活動",
                                                   .onRelease = {*this, [this, window] { enter(window); }}}),
                                    {0, 180});
        // Runs again long after addRow() has returned, so it holds its own copy of the window, and
        // it asks for the phase on every call instead of keeping the first answer.
        const auto paint = [status, button, window] {
            const bool open = isOpen(window.phase());
            status->setColor(open ? gColor::green : gColor::red);
            button->setEnabled(open);
            button->setGray(!open);
        };
        // The last phase has no later stage to supply words, so its end writes the closing text
        // itself before repainting.
        const auto ended = [status, paint] {
            status->setText("活動已結束");
            paint();
        };
        // Sets the first colour and button state at once; the countdown calls paint only when a
        // phase ends.
        paint();
        // An end of one of the first three phases needs only a repaint, as the next stage brings
        // its own words.
        const std::vector<gFunc::PhaseWords> phases = {
            {.phase = ActivePhase::unlisted,
             .words = [](std::int64_t) { return std::string("活動尚未開始"); },
             .onEnd = {*status, paint}},
            {.phase = ActivePhase::announced, .words = gFunc::labelled("活動開始倒計時："), .onEnd = {*status, paint}},
            {.phase = ActivePhase::running, .words = gFunc::labelled("活動進行中："), .onEnd = {*status, paint}},
            {.phase = ActivePhase::claiming, .words = gFunc::labelled("領獎結束倒計時："), .onEnd = {*status, ended}}};
        gFunc::countDown({.text = status, .stages = gFunc::phaseStages(window, phases), .isCallback = true});
    }

    void enter(const ActiveWindow& window) {
        // Relies on the order of ActivePhase: the phases before the start must compare lower than
        // running. Later ones pass, so a contest in its claiming phase can still be entered.
        if (window.phase() < ActivePhase::running) {
            gUI::toast("活動尚未開始");
            return;
        }
        gMusic().playEffect("button");
        // Despite its name this returns nothing: it stores the role in the user data, and so it
        // must come before the scene change for the next scene to find it.
        model_->getIsCanJoin(window.smallType);
        gFunc::gotoScene("map.areaYamenView");
    }
};

const SceneEntry<MultiListRankView> entry{"active.multiListRankView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::multiRank
