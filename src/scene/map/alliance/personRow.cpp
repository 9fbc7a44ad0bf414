/*
 * Builds the panel that lists use to show one person, with the head on the left and a title above
 * label and value lines, and words the time since a login.
 */
#include "scene/map/alliance/personRow.h"

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gUI/playerInfo.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "ui/ui.h"

namespace tavorin::alliance {

Ref<Group> newPersonRow(const PersonRow& person, const PersonRowLook& look) {
    auto row = newGroup();
    // Offsets are measured from the middle of the panel: a size of 630 by 170 gives left -315 and
    // top -85.
    const double left = -look.size.width / 2;
    const double top = -look.size.height / 2;
    row->add(ui::newSprite9Image("assets/image/scene/alliance/other/rowPanel.png", look.size, 20));
    const auto head = row->add(
        playerFigure::createHead({.figureID = person.figureID, .officeLV = person.officeLV, .honorID = person.honorID}),
        {left + 90, 0});
    head->setScale(0.85);
    // The ID is copied into the action, as the person is a reference that may be gone by the time
    // of a tap.
    gFunc::setTap(*head, gUI::withClick({*row, [userID = person.userID] { gUI::playerInfo(userID); }}),
                  {.pressedScale = 0.8});
    const double textLeft = left + 180;
    const auto title =
        row->add(newText(look.title, {.size = 24, .color = look.titleColor}), {textLeft, top + 30}, anchor::left);
    if (look.titleBadge) row->add(look.titleBadge, {textLeft + title->width() + 30, top + 30});
    for (int index = 0; const auto& [label, value] : look.lines) {
        // For a height of 170 the first lines fall at -17, 15 and 47.
        const double y = top + 68 + index * 32;
        const auto shown =
            row->add(newText(label, {.size = look.fontSize, .color = look.labelColor}), {textLeft, y}, anchor::left);
        row->add(newText(value, {.size = look.fontSize, .color = look.valueColor}), {textLeft + shown->width(), y},
                 anchor::left);
        ++index;
    }
    return row;
}

// A login time ahead of the current clock would give a negative span, so it counts as zero.
std::string sinceLogin(GameTime loginTime) {
    return timelib::allianceParseToCn(std::max<GameTime>(timelib::getCurTime() - loginTime, 0)) + "前";
}

}  // namespace tavorin::alliance
