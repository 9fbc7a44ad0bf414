/*
 * Draws one page of the bag from a list of prop ids that is taken at construction and afterwards
 * only grows. Each refresh throws the cells away and builds them again from the list, with the
 * stock read anew from the user model, so the first drawing and the redraw after a use share one
 * path. A tap passes the id to `onChoose_`.
 */
#include "scene/home/props/propGrid.h"

#include <fmt/format.h>

#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "scene/home/props/propsViewModel.h"
#include "tools/grid.h"
#include "util/tablelib.h"

namespace tavorin::bag {
namespace {

constexpr int columns = 5;
constexpr int fewestCells = 25;
constexpr Point firstCell{80, 80};
constexpr Size pitch{139, 151};

}  // namespace

PropGrid::PropGrid(Kind kind, Callback<void(int)> onChoose)
    : ScrollView({.size = {710, 760}, .padding = {.bottom = 40}}),
      kind_(kind),
      onChoose_(std::move(onChoose)),
      propIDs_(kind == Kind::props ? heldProps() : clothes()) {
    refreshAndAddProps();
}

void PropGrid::refreshAndAddProps(const std::vector<int>& gainedIDs) {
    for (const int propID : gainedIDs) {
        // An id already listed keeps its place and is not entered twice.
        if (!tablelib::indexOf(propIDs_, propID)) propIDs_.push_back(propID);
    }
    const int count = static_cast<int>(propIDs_.size());
    // Rounds up to full rows, with at least 25 cells: 7 props give 25, 26 props give (26 + 4) / 5
    // * 5 = 30. At the minimum there is nothing to scroll to, so the view is locked.
    const int cells = std::max(fewestCells, (count + columns - 1) / columns * columns);
    isLocked = cells == fewestCells;
    clear();
    for (int index = 0; index < cells; ++index) {
        add(index < count ? newCell(propIDs_[index]) : gUI::createIcon(),
            firstCell + layout::gridOffset(index, columns, pitch));
    }
}

Ref<Node> PropGrid::newCell(int propID) {
    const PropModel* prop = userModel().prop(propID);
    // An id without an entry still yields an empty icon, so the cells after it keep their places.
    if (!prop) return gUI::createIcon();
    const AwardTuple stock = AwardTuple::prop(propID, prop->number);
    const bool isCounted = kind_ == Kind::props;
    const Ref<Node> cell = isCounted ? Ref<Node>(gUI::createIconWithNumNotTap(stock)) : gUI::createIcon(stock);
    cell->name = fmt::format("prop{}", propID);
    // Clothes go grey by time, not by count; `isPast` is also negative when none is held.
    cell->setGray(isCounted ? prop->number <= 0 : isPast(*prop) < 0);
    cell->onTap(gUI::withClick({*this, [this, propID] { onChoose_(propID); }}));
    return cell;
}

}  // namespace tavorin::bag
