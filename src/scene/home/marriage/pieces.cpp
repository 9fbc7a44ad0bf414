/*
 * Builds the small parts shared by the tabs and dialogs, such as figures, cards, links and the
 * rows that choose a payment. The builders return nodes that have no parent yet, and the caller
 * places them. They keep no state of their own: the player's data comes from userModel() and the
 * wedding prices from MarriageViewModel.
 */
#include "scene/home/marriage/pieces.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/resourceLabel.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::marriage {

// Returns the record itself and not a copy, so a change through the reference, such as the status
// that SingleTab sets on expiry, is seen by whoever reads the child later.
ChildModel& ownChild(int childID) {
    return userModel().data.childs.at(childID);
}

Color sexColor(const Child& child) {
    return gColor::hex(child.sex == Sex::boy ? "a0d3e8" : "fe8e9c");
}

Ref<Group> newStandingChild(const Child& child, double scale) {
    auto figure = newGroup();
    figure->add(childFigure::createChildBody(child), {0, 0}, anchor::bottom)->setScale(scale);
    return figure;
}

Ref<Node> newIdentityBadge(int identityID) {
    return newOptionalImage(fmt::format("assets/image/wives/child/honor/{}.png", identityID));
}

// The total is a parameter because an offer carries it beside the child, while for the player's
// own child the caller passes getTotalAttr().
Ref<Group> newParticulars(const Child& child, std::string_view fatherName, Amount totalAttr) {
    auto lines =
        childFigure::createLines({child.nickName, fmt::format("父親：{}", fatherName),
                                  fmt::format("身份：{}", child.getIdentityName()), fmt::format("屬性：{}", totalAttr)},
                                 24);
    lines->children().front()->setColor(gColor::deepYellow);
    return lines;
}

Ref<Node> newWell(Size size) {
    return ui::newSprite9Image("assets/image/image9/image56.png", size, 20);
}

Ref<Node> newCard(Size size) {
    return ui::newSprite9Image("assets/image/image9/image21.png", size, 20);
}

Ref<Group> newLink(std::string_view text, double size, Action onTap) {
    auto link = newGroup();
    const Size extent = link->add(newText(text, {.size = size, .color = gColor::deepYellow}))->size();
    // The underline is as wide as the measured text and lies 0.65 of the font size below the
    // origin, which is 19.5 for size 30.
    link->add(newRect({extent.width, 2}, gColor::deepYellow), {0, size * 0.65});
    link->onTap(gUI::withClick(std::move(onTap)));
    return link;
}

Ref<Group> newCostRows(int childID, Callback<void(const MarryCost&)> onChoose) {
    constexpr double spacing = 150;
    auto rows = newGroup();
    for (const MarryCost& cost : MarriageViewModel::getChildMarryCost(childID)) {
        const AwardTuple& tuple = cost.costFormat;
        // The count is read before this row is added, so it is the row's index from 0. Index 1,
        // the first row after the gold, leaves its amount out.
        const std::string amount = rows->numChildren() == 1 ? "" : std::to_string(tuple.amount);
        const auto row = rows->add(newGroup(), {0, spacing * rows->numChildren()});
        row->add(newCard({600, 138}));
        row->add(gUI::createIcon(tuple), {-228, 0});
        row->add(newText("消耗" + amount + userModel().getFormatName(tuple), {.size = 26, .color = gColor::yellow}),
                 {-155, -22}, anchor::left);
        row->add(newText(fmt::format("現有數量：{}", userModel().getCurNumber(tuple)), {.size = 24}), {-155, 22},
                 anchor::left);
        // The cost is copied into the callback because the vector looped over is gone by the time
        // a button is pressed.
        row->add(gUI::createCommonButton(
                     {.text = "選擇", .btnType = 36, .onRelease = {*row, [onChoose, cost] { onChoose(cost); }}}),
                 {205, 0});
    }
    return rows;
}

Ref<Group> newListBox(std::string titlePath, Action onClose) {
    auto box = gUI::createRedCommonBox(
        {.width = 680, .height = 1140, .titlePath = std::move(titlePath), .btnClose = std::move(onClose)});
    box->add(make<gUI::ResourceLabel>(PlayerValue::gold), {170, 172});
    box->add(newWell({640, 920}), screen::center);
    return box;
}

}  // namespace tavorin::marriage
