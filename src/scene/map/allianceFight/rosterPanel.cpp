/*
 * Shows one team's roster during a playback: its plates, the number of fighters left and a locked
 * list that moves only by code. The playback calls `scrollToUserID` for each duel and goes on when
 * the listener is called.
 */
#include "scene/map/allianceFight/rosterPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamelib/gColor.h"
#include "scene/map/allianceFight/sidePlates.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Size panelSize{370, 300};
constexpr Size listSize{360, 115};
constexpr double rowHeight = 40;
/// Empty rows after the last player, so that the last ones can come to the top.
constexpr int trailingRows = 3;

}  // namespace

RosterPanel::RosterPanel(int side, const TeamRecord& team) : side_(side) {
    const SideStyle& style = SideStyle::of(side);
    // The panels share one origin: side 1 has its centre at -185 and the other at 185, so they
    // meet without overlapping.
    const double middle = side == 1 ? -panelSize.width / 2 : panelSize.width / 2;
    add(newImage(style.rosterBacking, panelSize), {middle, panelSize.height / 2});
    add(createAreaPlate(side, team.areaType), {middle, 36});
    add(createNamePlate(side, team.allianceName), {middle, 86});
    const int n = static_cast<int>(team.fighters.size());
    const auto label =
        add(newText("參戰人數：", {.size = 22, .color = gColor::blue5}), {middle + 10, 130}, anchor::right);
    countText_ =
        add(newText(fmt::format("{}/{}", n, n), {.size = 22, .color = gColor::orange}), {label->x, 130}, anchor::left);
    add(ui::newSprite9Image(style.rosterFrame, {listSize.width + 10, listSize.height + 10}, 12), {middle, 220});
    list_ = add(newScrollView({.size = listSize}), {middle, 220});
    list_->isLocked = true;
    for (int k = 0; k < n; ++k) {
        const JoinRow& row = team.fighters[k];
        // `userIDs_` and `rows_` grow together, so an index found in one is valid in the other.
        userIDs_.push_back(row.userID);
        rows_.push_back(list_->add(newText(positionLabel(row.position) + row.nickName, {.size = 22}),
                                   {10, rowHeight * (k + 0.5)}, anchor::left));
    }
    // Five players give (5 + 3) * 40 = 320. The last row starts at 160 and the view is 115 high,
    // so it can reach the top.
    list_->setScrollSize({0, rowHeight * (n + trailingRows)});
}

void RosterPanel::scrollToUserID(const ScrollOptions& options) {
    const auto found = std::ranges::find(userIDs_, options.rollID);
    const int n = static_cast<int>(userIDs_.size());
    // An unknown ID leaves the list as it is, but the listener below still runs, so the playback
    // does not stall.
    if (found != userIDs_.end()) {
        const int index = static_cast<int>(found - userIDs_.begin());
        list_->scrollToPosition({.y = -rowHeight * index, .time = 400ms});
        rows_[index]->setColor(SideStyle::of(side_).markColor);
        // Only the row just before loses its mark, which suits fighters who come up in roster
        // order.
        if (index > 0) rows_[index - 1]->setColor(gColor::lightWhite);
        // The current fighter still counts: index 2 of 5 shows 3/5, and 0/5 once the side is over.
        countText_->setText(fmt::format("{}/{}", options.isOver == 1 ? 0 : n - index, n));
    } else if (options.isOver == 1) {
        countText_->setText(fmt::format("0/{}", n));
    }
    if (options.isSkip) return options.listener();
    // The short delay lets the caller scroll the other roster first; it does not wait for the 400
    // ms scroll.
    after(1ms, {*this, [listener = options.listener] { listener(); }});
}

Ref<RosterPanel> createRosterPanel(int side, const TeamRecord& team) {
    return make<RosterPanel>(side, team);
}

}  // namespace tavorin::allianceFight
