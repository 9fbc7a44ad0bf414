// The goal activities open now, each row leading to its ladder.

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/navigation.h"
#include "scene/active/limitGoalPanel.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr double rowHeight = 214;
constexpr Size listSize{720, 960};
constexpr double listTop = 250;

class LimitAwardView final : public View<LimitAwardViewModel> {
    void create() override { createMainView(); }

    void createMainView() {
        clear();
        rows_.clear();
        add(ui::newMaskLayer(), screen::center);
        const auto background = add(newImage("assets/image/bg/bg132.jpg"), screen::center);
        add(newImage("assets/image/box/box28.png"), {screen::width / 2, 0}, anchor::top);
        add(newImage("assets/image/box/box29.png"), {screen::width / 2, screen::height}, anchor::bottom);
        add(newImage("assets/image/title/title40.png"), {screen::width / 2, 120});
        add(newText("活動期間滿足任務條件即可領取獎勵", {.size = 24, .color = gColor::lightWhite}),
            {screen::width / 2, 200});
        add(ui::newButton({.image = "assets/image/button/btn46.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 60});

        const std::vector<ActiveWindow> open = LimitAwardViewModel::getOpenAcctive();
        const GameTime now = timelib::getCurTime();
        for (const ActiveWindow& window : open) rows_.push_back({.window = window, .left = window.iEnd - now});
        add(gUI::createRowView({.width = listSize.width,
                                .height = listSize.height,
                                .rowHeight = rowHeight,
                                .rowNum = static_cast<int>(rows_.size()),
                                .createItemFunc = {*this, [this](Group& row, int index) { fillRow(row, index); }}}),
            {screen::width / 2, listTop + listSize.height / 2});
        every(1s, {*background, [this] { refresh(); }});
    }

    struct ListRow {
        ActiveWindow window;
        GameTime left = 0;  ///< Counted down at each refresh; the end box shows when it reaches 0.
        Ref<Text> label;
        Ref<Text> time;
        Ref<gUI::CommonButton> enter;
        Ref<Node> redDot;
    };

    void fillRow(Group& group, int index) {
        ListRow& row = rows_[index - 1];
        const int type = row.window.smallType;
        group.add(ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width - 20, rowHeight - 14}, 20),
                  {0, rowHeight / 2});
        group.add(newImage(fmt::format("assets/image/tip/limit_tip/{}.png", type)), {-160, 50});
        group.add(newText("活動日期：" + LimitAwardViewModel::getLimitActiveDate(row.window),
                          {.size = 22, .color = gColor::lightWhite}),
                  {-320, 115}, anchor::left);
        row.label =
            group.add(newText("倒計時：", {.size = 22, .color = gColor::lightWhite}), {-320, 160}, anchor::left);
        row.time = group.add(newText("", {.size = 22, .color = gColor::hex("11be15")}), {-200, 160}, anchor::left);
        row.enter = group.add(gUI::createCommonButton({.text = "進入活動"}), {230, 130});
        row.enter->btn->onRelease = {group, [this, index] { openPanel(index); }};
        row.redDot = group.add(gUI::newRedDot(model_->getRed(row.window)), {300, 95});
        refreshRow(row);
    }

    void refresh() {
        for (ListRow& row : rows_) {
            if (row.label) refreshRow(row);
        }
    }

    void refreshRow(ListRow& row) {
        const GameTime now = timelib::getCurTime();
        const PhaseAt phase = row.window.phaseAt(now);
        if (phase.phase != ActivePhase::over) {
            row.label->setText(phase.phase < ActivePhase::running    ? "活動開始倒計時："
                               : phase.phase == ActivePhase::running ? "活動結束倒計時："
                                                                     : "領獎倒計時：");
            row.time->setText(timelib::format(phase.secondsLeft(now)));
            row.time->x = row.label->x + row.label->bounds().width();
        } else {
            row.enter->setAvailable(false);
        }
        if (--row.left == 0) showEnded();
    }

    void showEnded() {
        gUI::showTextOption({.texts = {"活動已結束"},
                             .showType = gUI::ShowType::okOnly,
                             .okListener = {*this, [this] { createMainView(); }}});
    }

    void openPanel(int index) {
        gMusic().playEffect("button");
        const auto cover = add(ui::newMaskLayer(), screen::center);
        after(100ms,
              {*this, [this, index, cover] {
                   cover->remove();
                   if (index > std::ssize(rows_)) return;  // The list was built anew meanwhile.
                   const ListRow& row = rows_[index - 1];
                   const ActiveLimitRow* config = LimitAwardViewModel::getLimitActiveConfig(row.window.smallType);
                   if (!config) return;
                   add(make<LimitGoalPanel>(*model_, *config, Action{*this, [this, index] { closedPanel(index); }}));
               }});
    }

    void closedPanel(int index) {
        if (index > std::ssize(rows_)) return;
        ListRow& row = rows_[index - 1];
        if (row.redDot && !model_->getRed(row.window)) row.redDot->isVisible = false;
    }

    std::vector<ListRow> rows_;
};

const SceneEntry<LimitAwardView> entry{"active.limitAwardView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::active
