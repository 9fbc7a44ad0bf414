/*
 * Lays out the achievements in a scrolling grid, two to a row, and opens the list of steps for the
 * one tapped. Each cell is drawn from the view model: a progress circle around the icon, then
 * either a finished mark or the title, the next goal and a red dot. The step list works on the
 * same view model, so the grid only has to reload when that list closes.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/navigation.h"
#include "scene/map/archive/archiveList.h"
#include "ui/ui.h"

namespace tavorin::archive {
namespace {

constexpr double rowHeight = 200;
constexpr double columnSpan = 360;
constexpr Point iconPlace{-85, 0};
constexpr double textX = 80;
constexpr double textWidth = 165;

// A finished achievement has no next step, so it must leave here: the text below asks for step
// `claimed + 1`, which would lie past the end of the rewards.
void addStanding(Group& cell, const Achievement& achievement) {
    if (achievement.isFinished()) {
        cell.add(newImage("assets/image/tip/tip38.png"), {textX, 0});
        return;
    }
    cell.add(newText(achievement.config->title, {.size = 22, .color = gColor::blueGray}), {textX, -20});
    const Color color = achievement.canClaim() ? gColor::lightWhite : gColor::red;
    cell.add(newRoundedRect({textWidth + 5, 34}, 17, gColor::black), {textX, 20})->alpha = 0.8;  // Red needs it.
    const auto progress =
        cell.add(newText(achievement.progressText(achievement.claimed + 1), {.size = 20, .color = color}), {textX, 20});
    // Long texts, such as a pair of office names, are shrunk to fit: one 220 wide is scaled by 165
    // / 220 = 0.75.
    if (progress->width() > textWidth) progress->setScale(textWidth / progress->width());
    cell.add(gUI::newRedDot(achievement.canClaim()), {150, -72});
}

class ArchiveView final : public View<ArchiveViewModel> {
    void create() override {
        add(newImage("assets/image/scene/archive/bg.jpg"), screen::center);
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn67.png",
                                     .onRelease = gUI::withClick({*this, gUI::homeORmap})}),
                      {690, 80});
        // The row count is rounded up so that an odd last achievement gets a row: 7 achievements
        // need (7 + 1) / 2 = 4 rows.
        grid_ = add(make<TableView>({.size = {750, 1050},
                                     .rowHeight = rowHeight,
                                     .rowCount = (model_->count() + 1) / 2,
                                     .buildRow = {*this, [this](Group& row, int index) { fillRow(row, index); }}}),
                    {375, 185}, anchor::top);
    }

    void fillRow(Group& row, int index) {
        for (int column = 0; column < 2; ++column) {
            // Row 1 holds ids 1 and 2, row 4 holds 7 and 8; of 7 achievements the last cell stays
            // empty.
            const int id = 2 * index - 1 + column;
            // The count is tested first because `achievement` indexes its vector unchecked. An
            // achievement without a config leaves a gap; the others do not move up.
            if (id > model_->count() || !model_->achievement(id).config) continue;
            row.add(newCell(model_->achievement(id)), {195 + column * columnSpan, rowHeight / 2});
        }
    }

    Ref<Group> newCell(const Achievement& achievement) {
        const int id = achievement.id;
        auto cell = newGroup();
        cell->add(newImage("assets/image/bg/bg78.png"));
        cell->add(newOptionalImage(fmt::format("assets/image/other/archive_icon_{}.png", id)), iconPlace);
        // The finished test also keeps the division from a step count of 0, since an achievement
        // without steps counts as finished. The 100. makes it a floating-point division: 3 of 8
        // steps give 37.5.
        const double share = achievement.isFinished() ? 100 : 100. * achievement.claimed / achievement.stepCount();
        cell->add(ui::newCircleProgress("assets/image/bg/bg79.png", share), iconPlace);
        addStanding(*cell, achievement);
        // The whole cell answers, not only the icon.
        cell->insertWithTag(
            fmt::format("achievement{}", id),
            ui::newButton({.image = "assets/image/button/btn27.png",
                           .bounds = Bounds::around(iconPlace * -1, cell->size()),
                           .onRelease = gUI::withClick({*this, [this, id] { createArchiveList(id); }})}),
            iconPlace);
        return cell;
    }

    // Reloading on close brings the circle, the goal and the red dot in line with what was claimed
    // in the list.
    void createArchiveList(int id) {
        add(make<ArchiveList>(model_, id, Action{*this, [this] { grid_->reload(); }}));
    }

    Ref<TableView> grid_;
};

// Ties the view to its scene name.
const SceneEntry<ArchiveView> entry{"map.archiveView"};

}  // namespace
}  // namespace tavorin::archive
