/*
 * Lays out the plate of an ability and the scrolling column that holds such plates. The background
 * and picture are drawn once, while the title, lines and button live in a group of their own that
 * begin() empties. After begin(), each line moves the place of the next one down, so the order of
 * calls is the order on the plate.
 */
#include "scene/home/servant/abilityCell.h"

#include <fmt/format.h>

#include "gamelib/gUI/commonButton.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::servants {
namespace {

constexpr Size cellSize{670, 185};
constexpr double gap = 10;
constexpr double textX = -180;
constexpr double titleY = -60;
// Lines stand at -20, 20 and 60. A fourth, at 100, would lie outside the plate, which ends at
// 92.5.
constexpr double lineHeight = 40;
constexpr Point buttonPlace{243, 45};

}  // namespace

AbilityCell::AbilityCell(int imageID, double imageScale) {
    add(ui::newSprite9Image("assets/image/box/box35.png", cellSize, 20));
    add(newOptionalImage(fmt::format("assets/image/servant/skill/{}.png", imageID)), picturePlace)
        ->setScale(imageScale);
    contents_ = add(newGroup());
}

void AbilityCell::begin(std::string_view name, int level) {
    contents_->clear();
    contents_->add(newText(fmt::format("{} Lv:{}", name, level), {.size = 26, .color = gColor::yellow}),
                   {textX, titleY}, anchor::left);
    nextLineY_ = titleY + lineHeight;
}

void AbilityCell::addLine(const char* label, const std::string& value, Color color) {
    contents_->add(ui::newMultiText({.texts = {label, {value, color}}, .size = 20}), {textX, nextLineY_}, anchor::left);
    nextLineY_ += lineHeight;
}

void AbilityCell::addUpgradeButton(Action onRelease) {
    contents_->insertWithTag(
        "btnUpgrade",
        gUI::createCommonButton({.text = "升級", .width = 154, .height = 67, .onRelease = std::move(onRelease)}),
        buttonPlace);
}

// Adds two lines, so at most one may come before it. The note uses the button's place, so this
// stands instead of addUpgradeButton().
void AbilityCell::addTopLevel(const char* costLabel, Color costColor) {
    addLine("升級效果：", "無");
    addLine(costLabel, "MAX", costColor);
    contents_->add(newText("等級已達上限", {.size = 24, .color = gColor::red}), buttonPlace);
}

AbilityList::AbilityList() : ScrollView({.size = {695, 400}}) {}

void AbilityList::append(const Ref<AbilityCell>& cell) {
    // Counted before the cell is added: the third cell has its top at 2 * 195 = 390, its middle at
    // 482.5, and the column then ends at 575.
    const double top = content().numChildren() * (cellSize.height + gap);
    add(cell, {width() / 2, top + cellSize.height / 2});
    setScrollSize({0, top + cellSize.height});
}

std::string percent(double fraction) {
    return numlib::text(fraction * 100) + "%";
}

}  // namespace tavorin::servants
