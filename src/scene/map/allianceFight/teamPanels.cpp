/*
 * Builds the two halves of the team display and the member list they share. `createTeamPanels`
 * places one `createSide` group left and one right of the centre, then fills a single scroll view
 * with both sides' fighters in two columns. Since the list is shared, the sides scroll together
 * and its height follows the longer one. All places are measured from the middle of the top edge,
 * except inside the list, where they start at its left.
 */
#include "scene/map/allianceFight/teamPanels.h"

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "scene/map/allianceFight/sidePlates.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr double sideX = 195;
constexpr double figureY = 250;
constexpr double baseY = 410;
constexpr double nameY = 440;
constexpr double countY = 500;
constexpr double listTop = 510;
constexpr Size listSize{750, 490};
constexpr double rowPitch = 50;

/// The part of a side above the list.
Ref<Group> createSide(int side, const TeamRecord& team, int enemyState) {
    const auto group = newGroup();
    const SideStyle& style = SideStyle::of(side);
    // Only the right side can be without an alliance. An id of 0 or less gives the bare base and a
    // notice, and the function returns before it reads the leader.
    if (side == 2 && team.allianceID <= 0) {
        group->add(newImage(style.base), {0, baseY});
        group->add(newText("本輪盟戰為空", {.size = 26, .color = gColor::color3}), {0, baseY - 120}, anchor::center);
        return group;
    }
    const Json& leader = team.leader;
    const auto frame = group->add(newContainer({375, 560}), {0, figureY - 100});
    const auto body = frame->add(playerFigure::createBody(
        {.figureID = leader.integer(3, 1), .officeLV = leader.integer(5, 1), .honorID = leader.integer(4)}));
    body->setScale(0.55);
    // This must follow `setScale`, which would overwrite it. The negative scale mirrors the right
    // leader.
    if (side == 2) body->xScale = -0.55;
    // Centred, with the feet on the base: the figure is drawn in a box larger than itself.
    constexpr double feetAboveBox = 260;
    // Measured after scaling and mirroring and before the body is moved, so the offsets below
    // describe the figure as it will be drawn.
    const Bounds drawn = body->bounds();
    // The body's place is relative to the frame, which stands at y = 150, so the base is at 410 -
    // 150 = 260 here. A box whose bottom is at 300 gives y = 260 - 300 + 260 = 220.
    body->setPosition({-drawn.centre().x, baseY - frame->y - drawn.bottom + feetAboveBox});
    group->add(newImage(style.base), {0, baseY});
    group->add(createAreaPlate(side, team.areaType), {0, baseY - 40});
    group->add(createNamePlate(side, team.allianceName), {0, nameY});
    const int count = static_cast<int>(team.fighters.size());
    if (count == 0) {
        // State 2 changes the notice for the right side only; an empty left side is told that it
        // has too few fighters.
        const bool isGone = side == 2 && enemyState == 2;
        group->add(newText(isGone ? "該聯盟已解散\n本輪盟戰失敗" : "參戰人數不足\n本輪盟戰失敗",
                           {.size = 22, .color = gColor::blue5, .align = Align::center}),
                   {0, countY + 10}, anchor::center);
        return group;
    }
    // The label ends at the centre line and the number starts there, so the two read as one line
    // whatever the number's width.
    const auto label =
        group->add(newText("參戰人數：", {.size = 22, .color = gColor::blue5}), {0, countY}, anchor::right);
    group->add(newText(std::to_string(count), {.size = 22, .color = gColor::orange}), {label->x, countY}, anchor::left);
    return group;
}

}  // namespace

Ref<Group> createTeamPanels(const AllianceFightViewModel& model) {
    const auto panels = newGroup();
    // Sides count from 1 but `tFightList` from 0, and both of its entries are read without a
    // check.
    for (int side = 1; side <= 2; ++side) {
        panels->add(createSide(side, model.tFightList[side - 1], model.enemyAllicaneState),
                    {side == 1 ? -sideX : sideX, 0});
    }
    const auto list = panels->add(newScrollView({.size = listSize}), {0, listTop}, anchor::top);
    std::size_t longest = 0;
    for (int side = 1; side <= 2; ++side) {
        const SideStyle& style = SideStyle::of(side);
        const std::vector<JoinRow>& fighters = model.tFightList[side - 1].fighters;
        longest = std::max(longest, fighters.size());
        // The column centres lie at a quarter and three quarters of the list's width: 187.5 and
        // 562.5.
        const double x = side == 1 ? listSize.width / 4 : listSize.width * 3 / 4;
        for (std::size_t k = 0; k < fighters.size(); ++k) {
            // The half step centres a row in its pitch: rows lie at 25, 75, 125 and so on, and
            // plates 44 high leave gaps of 6.
            const double y = rowPitch * (static_cast<double>(k) + 0.5);
            list->add(ui::newSprite9Image(style.memberRow, {360, 44}), {x, y});
            list->add(newText(positionLabel(fighters[k].position) + fighters[k].nickName,
                              {.size = 22, .color = style.memberColor}),
                      {x - 160, y}, anchor::left);
        }
    }
    // With 12 fighters on one side and 9 on the other the height is 50 * 12 + 10 = 610, which
    // leaves 10 below the last row.
    list->setScrollSize({0, rowPitch * static_cast<double>(longest) + 10});
    return panels;
}

}  // namespace tavorin::allianceFight
