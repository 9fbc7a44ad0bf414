/*
 * Builds the frame that the rank panels share and leaves the content of a board and the worship
 * request to the subclass. Picking a tab stores `board_`, empties `area_`, has the subclass refill
 * it and shows either the stamp or the worship button for that board. A finished worship comes
 * back through `celebrate()`, which updates that pair before the result is laid over the panel.
 */
#include "scene/map/rank/rankPanel.h"

#include "gamelib/celebrations.h"
#include "scene/map/rank/worshipResult.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::rank {
namespace {

constexpr Point stampPlace{625, 1205};

}  // namespace

RankPanel::RankPanel(Ref<RankViewModel> model, const Look& look, Action closeDoor) : model_(std::move(model)) {
    add(ui::newMaskLayer());
    pivot_ = add(newGroup(), {screen::center.x, screen::height * look.growsFrom});
    // The page is shifted back by the pivot's own position, so its children use screen coordinates
    // while the pop animations work on the pivot. With the pivot at (375, 400) the page sits at
    // (-375, -400), and a child at (375, 400) lands on the pivot.
    page_ = pivot_->add(newGroup(), pivot_->position() * -1);
    page_->add(newImage(look.background), screen::center);
    page_->add(newText("*本榜單數據并非實時刷新"), {725, 1298}, anchor::right);
    area_ = page_->add(newGroup());
    addTabs(look);
    addWorship(look);

    const Action leave{*this, [this, closeDoor] {
                           remove();
                           closeDoor();
                       }};
    const Action popOut{*this, [this, leave] { animations::popOut(*pivot_, {.onComplete = leave}); }};
    page_->insertWithTag("btnClose",
                         ui::newButton({.image = "assets/image/button/btn67.png", .onRelease = gUI::withClick(popOut)}),
                         closeButtonPlace);
}

void RankPanel::show() {
    // This leads to `buildBoard()`, which is pure virtual here, so it cannot be done in this
    // class's constructor.
    tabs_->check(1);
    animations::popIn(*pivot_, {.time = 210ms});
}

void RankPanel::addOwnValue(Group& area, int index, const Ref<Node>& value) {
    // Index 3 is the second column of the second row: x = 60 + 1 * 320 = 380, y = 1042 + 1 * 52 =
    // 1094.
    area.add(value, {60 + index % 2 * 320, 1042 + index / 2 * 52});
}

void RankPanel::addTabs(const Look& look) {
    // The listener's index counts from 1. The tabs are copied because `look` is a reference the
    // panel does not keep.
    tabs_ = page_->add(make<gUI::TabBar>(
        {.listener = {*this, [this, tabs = look.tabs](int index) { select(tabs[index - 1].board); }}}));
    for (const Tab& tab : look.tabs) {
        const auto group = tabs_->add(newGroup(), {125 + look.tabSpan * tabs_->count(), 192});
        group->insertWithTag("btn", ui::newButton({.image = look.tabPath}));
        group->insertWithTag("btnName", ui::newStrokeText(tab.name, {.size = 26}));
        tabs_->addTab(*group);
    }
}

void RankPanel::addWorship(const Look& look) {
    page_->add(newText(look.hint, {.size = 26, .color = look.hintColor}), {60, stampPlace.y}, anchor::left);
    stamp_ = page_->add(newImage("assets/image/other/worshiped.png"), stampPlace);

    gUI::CommonButtonOptions button = look.worshipButton;
    button.text = "膜拜";
    button.width = 140;
    button.height = 62;
    const WorshipDone done{*this, [this](const Worship& worship) { celebrate(worship); }};
    // `board_` is read at the press, so one button serves whichever tab is chosen.
    button.onRelease = gUI::withClick({*this, [this, done] { reqWorship(board_, done); }});
    worshipButton_ = page_->add(gUI::createCommonButton(button), stampPlace);
}

void RankPanel::select(Board board) {
    board_ = board;
    area_->clear();
    buildBoard(*area_, board);
    showWorshipState();
}

void RankPanel::showWorshipState() {
    stamp_->isVisible = model_->hasWorshipped(board_);
    worshipButton_->isVisible = !stamp_->isVisible;
}

void RankPanel::celebrate(const Worship& worship) {
    showWorshipState();
    // The capture puts the blocker up before the stamp's animation begins, and it stays until the
    // result replaces it.
    const auto showResult = [this, worship, blocker = add(ui::newMaskLayer())] {
        blocker->remove();
        add(showWorshipResult(worship));
        if (worship.isMiracle) gUI::miracle(gUI::Miracle::worship);
    };
    animations::seal(*stamp_, {.onComplete = {*this, showResult}});
}

}  // namespace tavorin::rank
