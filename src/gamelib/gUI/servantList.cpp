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
constexpr double plateHeight = 160;
constexpr double lineHeight = 34;
constexpr double fontSize = 24;

}  // namespace

ServantListRow::ServantListRow(const ServantModel& servant, double width) : buttonPlace_(width / 2 - 95, 0) {
    add(ui::newSprite9Image("assets/image/image9/image21.png", {width, plateHeight}, 20));
    add(servantFigure::createHead(servant), {80 - width / 2, 2})->setScale(0.8);
    lines_ = add(newGroup(), {165 - width / 2, 0});
    lines_->add(newText(servant.name, {.size = fontSize, .color = gColor::orange}), {}, anchor::left);
}

Ref<Text> ServantListRow::addLine(std::string_view label, std::string_view value, Color valueColor) {
    const auto line = lines_->add(newGroup(), {0, lines_->numChildren() * lineHeight});
    lines_->y -= lineHeight / 2;
    const auto labelText = line->add(newText(label, {.size = fontSize}), {}, anchor::left);
    return line->add(newText(value, {.size = fontSize, .color = valueColor}), {labelText->width(), 0}, anchor::left);
}

Ref<Node> ServantListRow::addButton(std::string text, Action onRelease) {
    return add(
        createCommonButton({.text = std::move(text), .width = 150, .onRelease = withClick(std::move(onRelease))}),
        buttonPlace_);
}

void ServantListRow::addNote(std::string_view text) {
    add(newText(text, {.size = 28, .color = gColor::red, .font = Font::bold}), buttonPlace_);
}

Ref<ScrollView> createServantList(const ServantListOptions& options) {
    // Rows are built later, by when the records may be those of another login.
    std::vector<int> servantIDs;
    servantIDs.reserve(options.servants.size());
    for (const ServantModel* servant : options.servants) servantIDs.push_back(servant->servantID);

    const auto build = [servantIDs, width = options.size.width, fillRow = options.fillRow](Group& slot, int index) {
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
