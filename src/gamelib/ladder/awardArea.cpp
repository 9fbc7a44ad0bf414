/*
 * Lays out award icons in a scrolling area and then sizes the area to its content. `fit` measures
 * what is there, so it has to come after everything else has been added.
 */
#include "gamelib/ladder/awardArea.h"

#include "engine/display/shapes.h"
#include "gamelib/gUI/awardIcon.h"
#include "tools/grid.h"
#include "tools/layout.h"

namespace tavorin::ladder {

AwardArea::AwardArea() : ScrollView({.size = screen::size, .padding = {.bottom = 10}}) {}

void AwardArea::addIcons(const Awards& awards, double y) {
    constexpr int columns = 4;
    constexpr double pitch = 130;
    constexpr double firstX = 178;
    layout::Nodes icons;
    for (const AwardTuple& award : awards) {
        const Point offset = layout::gridOffset(static_cast<int>(icons.size()), columns, {pitch, pitch});
        icons.push_back(add(gUI::createIconWithNum(award), Point(firstX, y) + offset));
    }
    // A full row starts at 178 and steps by 130, up to 568. Fewer than four icons are centred
    // instead.
    if (icons.size() < columns) layout::centerInX(screen::center.x, icons, 15);
}

void AwardArea::fit(double maxHeight, Action onTap) {
    const double used = content().box().value_or(Bounds{}).bottom;
    const auto ground = add(newSensor({screen::width, used}), {}, anchor::topLeft);
    // Behind the icons, so that it does not take the touches meant for them.
    ground->toBack();
    ground->onTap(std::move(onTap));

    const double needed = used + padding().bottom;
    setHeight(std::min(needed, maxHeight));
    // Content that ends at 300 needs 310 with the padding: a limit of 400 gives a locked area 310
    // high, a limit of 250 one that scrolls.
    isLocked = needed <= maxHeight;
}

}  // namespace tavorin::ladder
