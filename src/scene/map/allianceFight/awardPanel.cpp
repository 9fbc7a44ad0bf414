/*
 * Lays out one award panel from its top edge down and plays the change from claimable to claimed.
 * The height follows from the number of awards, and the claim controls hang from the bottom edge,
 * so they move down as rows are added.
 */
#include "scene/map/allianceFight/awardPanel.h"

#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr double baseHeight = 210;
constexpr double rowHeight = 120;
constexpr double panelWidth = 640;

}  // namespace

// Static, so a height can be had without a panel. Two rows give 210 + 2 * 120 = 450.
double AwardPanel::heightFor(int awardCount) {
    return baseHeight + rowHeight * gUI::AwardGrid::rowsFor(awardCount);
}

AwardPanel::AwardPanel(Ref<Node> heading, const Awards& awards, Action onClaim)
    : height_(heightFor(static_cast<int>(awards.size()))) {
    // The origin is the middle of the top edge.
    add(ui::newSprite9Image("assets/image/image9/image28.png", {panelWidth, height_}, 20), {0, height_ / 2});
    add(std::move(heading), {0, 40});
    grid = add(gUI::createAwardGrid(awards, {.pitch = {rowHeight, rowHeight}, .iconScale = 0.9}), {0, 80});
    // The button and the stamp share this spot. At height 450 they sit at 375 and the status line
    // at 425.
    const double claimY = height_ - 75;
    button = add(
        gUI::createCommonButton(
            {.text = "領取", .width = 140, .height = 62, .btnType = 36, .colorHex = "e0f4fe", .onRelease = onClaim}),
        {0, claimY});
    stamp = add(gUI::newClaimStamp(false, 0.8), {0, claimY});
    status = add(newGroup(), {0, height_ - 25});
}

void AwardPanel::showClaimed(Action onLanded) {
    button->isVisible = false;
    stamp->stamp({*this, [this, onLanded] {
                      grid->putOutLights();
                      onLanded();
                  }});
}

}  // namespace tavorin::allianceFight
