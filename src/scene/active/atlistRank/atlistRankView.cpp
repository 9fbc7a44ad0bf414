// The ranking sprints open now, each row leading to its sprint's panel.

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/navigation.h"
#include "scene/active/atlistRank/sprintLooks.h"
#include "scene/active/atlistRank/sprintPanel.h"
#include "tools/timelib.h"

namespace tavorin::atlistRank {
namespace {

constexpr double rowHeight = 400;
constexpr Size rowSize{700, 380};
constexpr double listTop = 190;
const Color runningColor = Color::of(0x5eed12);
const Color endedColor = Color::of(0xf90202);

class AtlistRankView final : public View<AtlistRankViewModel> {
    void create() override { createMainView(); }

    void createMainView() {
        clear();
        rows_.clear();
        const auto background = add(newRect(screen::size, Color::of(0x313348)), {}, anchor::topLeft);
        add(ui::newMaskLayer(), screen::center);
        add(newImage("assets/image/box/box22.png", {screen::width, 180}), {screen::width / 2, 0}, anchor::top);
        add(newImage("assets/image/title/title66.png"), {screen::width / 2, 90});
        add(ui::newButton({.image = "assets/image/button/btn40.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 50});

        // A sprint without its entry row or its awards has nothing to show, and is left out.
        for (const ActiveWindow& window : model_->shownSprints()) rows_.push_back({.type = window.smallType});
        const double height = screen::height - listTop;
        add(gUI::createRowView({.width = rowSize.width,
                                .height = height,
                                .rowHeight = rowHeight,
                                .rowNum = static_cast<int>(rows_.size()),
                                .createItemFunc = {*this, [this](Group& row, int index) { fillRow(row, index); }}}),
            {screen::width / 2, listTop + height / 2});
        every(1s, {*background, [this] { refresh(); }});
    }

    struct ListRow {
        int type = 0;
        Ref<Text> status;
        Ref<gUI::CommonButton> enter;
        Ref<Node> redDot;
    };

    void fillRow(Group& group, int index) {
        ListRow& row = rows_[index - 1];
        const ActiveWindow* window = model_->getRankActiveConfig(row.type);
        if (!window) return;
        const SprintLook& look = lookOf(row.type);
        const double middle = rowSize.height / 2 + 10;
        group.add(newImage(imagePath(look.background), rowSize), {0, middle});
        group.add(newImage(imagePath(look.frame), rowSize), {0, middle});
        group.add(newImage(imagePath(look.badge)), {-rowSize.width / 2 + 80, 90});
        group.add(newImage(imagePath(look.listTitle)), {0, 60});
        group.add(newRect({rowSize.width - 20, 120}, Color::of(0x000000).withAlpha(0.6)), {0, rowSize.height - 60});
        const std::string times = fmt::format("活動時間：{}-{}", timelib::formatDayHour(window->aStart),
                                              timelib::formatDayHour(window->aEnd));
        group.add(newText(times, {.size = 22, .color = gColor::lightWhite}), {-330, rowSize.height - 85}, anchor::left);
        row.status = group.add(newText("", {.size = 22, .color = gColor::lightWhite}), {-330, rowSize.height - 40},
                               anchor::left);
        row.enter = group.add(gUI::createCommonButton({.text = "進入活動", .width = 170, .height = 64}),
                              {240, rowSize.height - 60});
        row.enter->btn->onRelease = {group, [this, type = row.type] { openPanel(type); }};
        row.redDot = group.add(gUI::newRedDot(isRed(row.type)), {315, rowSize.height - 95});
        refreshRow(row);
    }

    bool isRed(int type) const {
        const ActiveWindow* window = model_->getRankActiveConfig(type);
        const SprintRow own = model_->row(type);
        const GameTime now = timelib::getCurTime();
        const int open = type == allianceType ? claimable : notClaimed;
        // From the second after the run's last, without waiting for the tally.
        const bool hasResults =
            window && window->phase(now - 1) > ActivePhase::running && window->phase(now) != ActivePhase::over;
        return hasResults && model_->checkInRankByRankType(own.rank, type) && own.state == open;
    }

    void refresh() {
        for (ListRow& row : rows_) {
            if (row.status) refreshRow(row);
        }
    }

    void refreshRow(ListRow& row) {
        const ActiveWindow* window = model_->getRankActiveConfig(row.type);
        const GameTime now = timelib::getCurTime();
        const PhaseAt phase = window->phaseAt(now);
        if (phase.phase < ActivePhase::running) {
            row.status->setText("活動開始倒計時：" + timelib::format(phase.secondsLeft(now)));
            row.status->setColor(gColor::lightWhite);
        } else if (phase.phase == ActivePhase::running) {
            row.status->setText("活動進行中：" + timelib::format(phase.secondsLeft(now)));
            row.status->setColor(runningColor);
        } else {
            row.status->setText("活動已結束");
            row.status->setColor(endedColor);
        }
        if (phase.phase == ActivePhase::over) row.enter->setAvailable(false);
    }

    void openPanel(int type) {
        gMusic().playEffect("button");
        after(1ms,
              {*this, [this, type] {
                   const ActiveWindow* window = model_->getRankActiveConfig(type);
                   if (!window) return;
                   add(make<SprintPanel>(*model_, *window,
                                         SprintPanel::Options{.type = type,
                                                              .onClosed = {*this, [this, type] { closedPanel(type); }},
                                                              .onEnded = {*this, [this] { createMainView(); }}}));
               }});
    }

    void closedPanel(int type) {
        for (ListRow& row : rows_) {
            if (row.type == type && row.redDot) row.redDot->isVisible = isRed(type);
        }
    }

    std::vector<ListRow> rows_;
};

const SceneEntry<AtlistRankView> entry{"active.atlistRankView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::atlistRank
