/*
 * Draws one research level in one of three states, chosen by comparing its number with the
 * academy's level. The art and the effect text come first for all three, then the constructor adds
 * a mark, a dark cover or a cost with a button. The mark exists in each state and is merely
 * hidden, so that the panel can reveal it after an upgrade without building the row anew.
 */
#include "scene/map/academy/researchRow.h"

#include <fmt/format.h>

#include <algorithm>

#include "gamelib/gColor.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/academy/academyPictures.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

constexpr Point circlePlace{220, 0};
constexpr Point effectPlace{-60, 4};

}  // namespace

ResearchRow::ResearchRow(const BookInfo& research, const AcademyData& state,
                         const Callback<void(ResearchRow&)>& onUpgrade)
    : level(research) {
    const bool isResearched = level.academyLv <= state.academyLevel;
    addArt();
    add(newText(fmt::format("升級效果：所有門客《{}》等級+1", level.name),
                {.size = 20, .color = isResearched ? gColor::deepYellow : gColor::lightWhite}),
        effectPlace);
    add(newPicture("other/circle.png"), circlePlace);
    mark = add(newPicture("other/levelup.png"), circlePlace);
    mark->isVisible = isResearched;
    // From here on the level is not yet researched; a researched row ends with `button` unset.
    if (isResearched) return;

    // At academy level 4, row 5 is next because 4 > 4 fails, while row 6 is locked because 5 > 4
    // holds.
    if (level.academyLv - 1 > state.academyLevel) {
        // Added after the art and the effect text so that it darkens them, and before the lock
        // text so that this stays bright.
        add(newRect(rowSize, gColor::black))->alpha = 0.6;
        add(newText("未解鎖", {.size = 26}), circlePlace);
        return;
    }
    addCost(state.academyExp >= level.academyExp);
    // `onUpgrade` is only a reference to the constructor's argument, so the action keeps a copy.
    const Action upgrade{*this, [this, onUpgrade] { onUpgrade(*this); }};
    button =
        add(gUI::createCommonButton({.text = "升級", .width = 130, .height = 60, .onRelease = gUI::withClick(upgrade)}),
            circlePlace);
    button->xScale = 0.9;
    button->yScale = 0.85;
}

void ResearchRow::addArt() {
    constexpr double titleY = -52;
    // One number selects the whole set of pictures: 3 gives background 7, title 3, number style 47
    // and box 3. The clamp maps 0 to 1 and 9 to 4, so the paths stay within the four sets.
    const int specialty = std::clamp(level.specialtyID, 1, 4);
    add(newPicture(fmt::format("bg/{}.jpg", specialty + 4)));
    add(newImage("assets/image/image9/image155.png"));
    add(ui::newSprite9Image("assets/image/image9/image154.png", rowSize, 30));
    add(newPicture(fmt::format("title/{}.png", specialty)), {-272, titleY}, anchor::left);
    add(gUI::createNumImg(level.academyLv, {.imgType = 44 + specialty}), {-44, titleY})->setScale(0.7);
    add(newPicture(fmt::format("box/{}.png", specialty)), effectPlace);
}

void ResearchRow::addCost(bool isAffordable) {
    const auto cost = newText(fmt::format("升級所需：{}翰林經驗", level.academyExp),
                              {.size = 22, .color = isAffordable ? gColor::green : gColor::red});
    // The backing stretches with the text, whose length depends on the number of digits.
    add(newImage("assets/image/bg/bg151.png"), costPlace)->setWidth(cost->width() + 55);
    add(cost, costPlace);
}

}  // namespace tavorin::academy
