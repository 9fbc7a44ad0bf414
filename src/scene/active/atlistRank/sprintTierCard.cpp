/*
 * Stacks one tier's card from the top down: the badge, then one award grid, or two for an
 * alliance, while a running y gathers their heights. The plate needs the final height, so its
 * picture is made last, but it goes into a group added before everything else and so lies behind
 * the rest.
 */
#include "scene/active/atlistRank/sprintTierCard.h"

#include <fmt/format.h>

#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/rankAwardPage.h"
#include "scene/active/atlistRank/atlistRankViewModel.h"
#include "ui/ui.h"

namespace tavorin::atlistRank {
namespace {

constexpr gUI::AwardGridOptions gridLook{.perRow = 4, .pitch = {150, 140}};
constexpr double headHeight = 80;
constexpr double sectionHead = 50;
constexpr double padding = 20;
constexpr std::array alliancePositions = {1, 4};  // The leader, then every member.

}  // namespace

SprintTierCard::SprintTierCard(int type, int tier, const SprintTier& row, double width) {
    const auto plate = add(newGroup());
    // A sprint's later tier names both its ends, even where they are one place.
    add(gUI::createTierBadge(tier, row.min, row.max, true), {0, headHeight / 2});
    double y = headHeight;
    if (type == allianceType) {
        for (std::size_t i = 0; i < alliancePositions.size(); ++i) {
            // The picture follows the index, not the position: position 1 takes tip131.png and
            // position 4 takes tip132.png.
            add(newImage(fmt::format("assets/image/tip/tip13{}.png", i + 1)), {0, y + sectionHead / 2});
            // With five awards for the leader and two for the members, y runs 80 + 50 + 280 + 50 +
            // 140 = 600, and the card is 620 high.
            y += sectionHead + addSection(row.positionReward(alliancePositions[i]), y + sectionHead);
        }
    } else {
        y += addSection(row.rewardFormat, y);
    }
    height_ = y + padding;
    plate->add(ui::newSprite9Image("assets/image/image9/image28.png", {width, height_}, 20), {0, 0}, anchor::top);
}

double SprintTierCard::addSection(const Awards& awards, double top) {
    add(gUI::createAwardGrid(awards, gridLook), {0, top});
    // A section without awards still keeps the room of one row.
    return std::max(1, gUI::AwardGrid::rowsFor(static_cast<int>(awards.size()), gridLook.perRow)) *
           gridLook.pitch.height;
}

Ref<SprintTierCard> createSprintTierCard(int type, int tier, const SprintTier& row, double width) {
    return make<SprintTierCard>(type, tier, row, width);
}

}  // namespace tavorin::atlistRank
