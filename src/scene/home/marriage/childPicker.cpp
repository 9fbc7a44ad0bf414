/*
 * Lists the player's children who match a received proposal and lets one of them be chosen for the
 * wedding. refresh() rebuilds the cells and the order button from order_, and each cell's button
 * opens the consent dialog with that child and the proposal's request id. The listener is passed
 * on to that dialog and is not called here.
 */
#include "scene/home/marriage/childPicker.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/commonButton.h"
#include "scene/home/marriage/consentDialog.h"
#include "scene/home/marriage/pieces.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::marriage {

ChildPicker::ChildPicker(Ref<MarriageViewModel> model, MarriageOffer offer, Action listener)
    : Popup(dialogShade), model_(std::move(model)), offer_(std::move(offer)), listener_(std::move(listener)) {
    panel().add(newListBox("assets/image/title/title89.png", {*this, [this] { popOut(); }}));
    content_ = panel().add(newGroup());
    refresh();
    popIn();
}

void ChildPicker::refresh() {
    constexpr Size cell{300, 400};
    content_->clear();
    const auto grid = content_->add(newScrollView({.size = {2 * cell.width, 900}}), screen::center);
    int count = 0;
    // The sex passed is that of the proposed child; getNoMarry() drops children of the same sex
    // and keeps those of the same identity.
    for (const int childID : MarriageViewModel::getNoMarry(order_, offer_.child.sex, offer_.child.identityID)) {
        grid->add(newCell(childID), Point(cell.width, 0) + layout::gridCentre(count, 2, cell));
        ++count;
    }
    if (count == 0) content_->add(newText("無滿足要求的子嗣", {.size = 30}), screen::center);

    // The label names the order now shown, not the one a tap brings. With highestFirst it reads
    // "屬性降序", and the tap switches to lowestFirst and rebuilds, which also replaces this button.
    const bool isDescending = order_ == SortOrder::highestFirst;
    const Action turn{*this, [this, isDescending] {
                          order_ = isDescending ? SortOrder::lowestFirst : SortOrder::highestFirst;
                          refresh();
                      }};
    content_->add(
        gUI::createCommonButton(
            {.text = isDescending ? "屬性降序" : "屬性升序", .btnType = 13, .onRelease = gUI::withClick(turn)}),
        {screen::center.x, 1180});
}

Ref<Group> ChildPicker::newCell(int childID) {
    const ChildModel& child = ownChild(childID);
    auto cell = newGroup();
    cell->add(newCard({290, 390}));
    cell->add(newImage("assets/image/marriage/niche.png", {266, 262}), {0, -52});
    cell->add(newStandingChild(child, 0.5), {0, 72});
    cell->add(newIdentityBadge(child.identityID), {-102, -122});
    cell->add(newText(child.nickName, {.color = gColor::deepYellow}), {-130, 99}, anchor::left);
    cell->add(newText(fmt::format("屬性：{}", child.getTotalAttr())), {130, 99}, anchor::right);
    const MarriageViewModel::Consent consent{.childID = childID, .requestID = offer_.requestID};
    // The dialog goes into the picker's parent, as a sibling on top, so the picker must itself
    // have been added somewhere before a tap. `consent` leaves its index at the default because
    // this offer does not come from the candidate list.
    const Action marry{*this, [this, consent] { parent()->add(createConsentDialog(model_, consent, listener_)); }};
    cell->add(gUI::createCommonButton({.text = "聯姻", .btnType = 36, .onRelease = gUI::withClick(marry)}), {0, 152});
    return cell;
}

}  // namespace tavorin::marriage
