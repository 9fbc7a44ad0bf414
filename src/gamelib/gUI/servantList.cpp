/*
 * Builds a scrolling list of servants whose rows are made on demand. The list keeps IDs and looks
 * each servant up again when its row is built, then hands a fresh `ServantListRow` to `fillRow`.
 * The row draws plate, head and name itself; the caller adds lines and a button or note.
 */
#include "gamelib/gUI/servantList.h"

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "model/userModel.h"
#include "ui/module/sprite9Image.h"

namespace tavorin::gUI {
namespace {

constexpr double rowHeight = 170;
// Less than `rowHeight` by 10, which is the gap between the plates of neighbouring rows.
constexpr double plateHeight = 160;

}  // namespace

// `look` is moved into `look_` first, and `buttonPlace_` reads it from there, so the two fields
// must stay declared in that order. In a row 610 wide the defaults put the button at x 210, the
// head at -225 and the text at -140.
ServantListRow::ServantListRow(const ServantModel& servant, double width, ServantRowLook look)
    : look_(std::move(look)), buttonPlace_(look_.buttonX.value_or(width / 2 - 95), 0) {
    add(ui::newSprite9Image(look_.plate, look_.plateSize.value_or(Size{width, plateHeight}), look_.plateEdges));
    const Ref<Node> figure = look_.figure ? look_.figure : servantFigure::createHead(servant);
    add(figure, look_.figurePlace.value_or(Point{80 - width / 2, 2}))->setScale(look_.figureScale);
    lines_ = add(newGroup(), {look_.textLeft.value_or(165 - width / 2), look_.nameY.value_or(0)});
    lines_->add(newText(servant.name, look_.name), {}, anchor::left);
}

// With the default gaps the lines lie 34, 68 and 102 below the name. Unless `nameY` is given, each
// new line lifts the whole group by half that depth, to -17, -34 and -51, which keeps it centred.
Ref<Text> ServantListRow::addLine(std::string_view label, std::string_view value, Color valueColor) {
    const double below = look_.nameGap + look_.linePitch * lineCount_++;
    if (!look_.nameY) lines_->y = -below / 2;
    const auto line = lines_->add(newGroup(), {0, below});
    const auto labelText =
        line->add(newText(label, {.size = look_.textSize, .color = look_.labelColor}), {}, anchor::left);
    return line->add(newText(value, {.size = look_.textSize, .color = valueColor}), {labelText->width(), 0},
                     anchor::left);
}

Ref<Node> ServantListRow::addButton(std::string text, Action onRelease) {
    return addButton(
        createCommonButton({.text = std::move(text), .width = 150, .onRelease = withClick(std::move(onRelease))}));
}

Ref<Node> ServantListRow::addButton(Ref<Node> button) {
    return add(std::move(button), buttonPlace_);
}

void ServantListRow::addNote(std::string_view text, const TextStyle& style) {
    add(newText(text, style), buttonPlace_);
}

Ref<ScrollView> createServantList(const ServantListOptions& options) {
    // Rows are built later, by when the records may be those of another login.
    std::vector<int> servantIDs;
    servantIDs.reserve(options.servants.size());
    for (const ServantModel* servant : options.servants) servantIDs.push_back(servant->servantID);

    const auto build = [servantIDs, width = options.size.width, fillRow = options.fillRow](Group& slot, int index) {
        // Row indices start at 1. A servant who is no longer found leaves the slot empty.
        if (const ServantModel* servant = userModel().servant(servantIDs[index - 1]))
            fillRow(*slot.add(make<ServantListRow>(*servant, width)), *servant);
    };
    return createRowView({.width = options.size.width,
                          .height = options.size.height,
                          .rowHeight = rowHeight,
                          .rowNum = static_cast<int>(servantIDs.size()),
                          .isTableView = true,
                          .createItemFunc = {userModel(), build}});
}

}  // namespace tavorin::gUI
