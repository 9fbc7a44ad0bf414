/*
 * Draws the married children as couples: each child beside the spouse kept in child.family, with
 * the in-law's name and the wedding date. The constructor either says that there is nobody or
 * hands the ids to showChildren, inherited from ChildrenTab. The tab never calls fillTop and
 * fillRow itself; they are reached through the base class. Neither changes the child.
 */
#include "scene/home/marriage/marriedTab.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "scene/home/marriage/pieces.h"
#include "ui/ui.h"

namespace tavorin::marriage {
namespace {

Ref<Group> newPartnerLines(const Child& child) {
    auto lines = childFigure::createLines({child.nickName, fmt::format("身份：{}", child.getIdentityName()),
                                           fmt::format("屬性：{}", child.getTotalAttr())},
                                          26);
    lines->setColor(sexColor(child));
    return lines;
}

}  // namespace

MarriedTab::MarriedTab(const std::vector<int>& childIDs) {
    if (childIDs.empty()) {
        add(newText("老爺還沒有已婚成年子嗣", {.size = 30}), {screen::center.x, 1000});
    } else {
        // Called here and not from the base constructor, because virtual calls made while
        // ChildrenTab is still being constructed would not reach the overrides below.
        showChildren(childIDs, 230);
    }
}

void MarriedTab::fillTop(Group& top, const ChildModel& child) {
    constexpr double lineY = 160;
    top.add(newWell({730, 50}), {screen::center.x, lineY});
    top.add(newText("親家：" + child.requestName), {28, lineY}, anchor::left);
    // The bonus shown is the spouse's own attribute total, not that of the couple.
    top.add(newText(fmt::format("聯姻加成：{}", child.family.getTotalAttr())), {400, lineY});
    top.add(newText(timelib::formatDate(child.family.marriageTime)), {722, lineY}, anchor::right);
    top.add(newStandingChild(child, 0.85), {255, 705});
    top.add(newStandingChild(child.family, 0.85), {495, 705});
    top.add(newBubble(newText("孩兒夫婦前來向父親大人請安！", {.size = 24}), true), {screen::center.x, 235});
}

void MarriedTab::fillRow(Group& row, const ChildModel& child) {
    row.add(newPartnerLines(child), {-290, -72});
    row.add(newImage("assets/image/other/curler.png", {150, 100}), {0, -32});
    row.add(newPartnerLines(child.family), {130, -72});
    row.add(newImage("assets/image/other/line1.png"), {0, 46});
    row.add(newText(timelib::formatDate(child.family.marriageTime), {.size = 24}), {-290, 76}, anchor::left);
    row.add(newText("親家：" + child.requestName, {.size = 24}), {300, 76}, anchor::right);
}

}  // namespace tavorin::marriage
