/*
 * Celebrates the recruiting of one servant with a masked group on the stage: the figure on turning
 * lights, the servant's books in a scrolling box, and the total of the book attributes. Helpers
 * fill the group from back to front, while `showRecruitingEffect` looks up the model, starts the
 * music and ties both to one closing action. The group fades in first, and a tap on the mask then
 * removes it, stops the music and hands control back through `onComplete`.
 */
#include <fmt/format.h>

#include "gamelib/celebrations.h"
#include "gamelib/figures/bookIcon.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/numImg.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "tools/grid.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr Point figurePlace{375, 470};
constexpr Point boxPlace{375, 1074};

/// From its top-left corner.
Ref<Group> newBookCell(const BookModel& book) {
    constexpr double textLeft = 108;
    auto cell = newGroup();
    const auto addText = [&](const std::string& text, double size, Point at) {
        return cell->add(newText(text, {.size = size, .color = gColor::purpleWhite}), at, anchor::left);
    };
    cell->add(bookIcon::createIcon(book.bookID, 88), {50, 55});
    addText(fmt::format("《{}》 Lv{}", book.name, book.bookLV), 24, {textLeft - 12, 22});
    const auto grade = addText("品級：", 20, {textLeft, 57});
    cell->add(bookIcon::createStar(book.star), {grade->bounds().right + 10, grade->y});
    addText("效果：" + book.getBookEffectInfo(), 20, {textLeft, 88});
    return cell;
}

// The cells run in two columns, each half a screen wide, so book 3 (counted from 0) stands on the
// right of the second row, 130 below the first.
Ref<Node> newBookList(const std::vector<BookModel>& books, Size boxSize) {
    constexpr double rowHeight = 130;
    const auto list = newScrollView({.size = {boxSize.width - 40, boxSize.height - 40}, .padding = {.top = 10}});
    for (int index = 0; const BookModel& book : books) {
        list->add(newBookCell(book), layout::gridOffset(index, 2, {screen::center.x, rowHeight}));
        ++index;
    }
    return list;
}

void addFigure(Group& group, int servantID) {
    animations::circle(*group.add(newImage("assets/image/light/light3.png"), figurePlace), 15000ms);
    group.add(newImage("assets/image/light/light2.png"), figurePlace);
    group.add(servantFigure::createFullBody(servantID), figurePlace)->setScale(1.15);
    const auto namePlate = group.add(newImage("assets/image/bg/bg2.png"), {95, 350});
    group.add(servantFigure::createImageName(servantID, "name2"), {namePlate->x, namePlate->bounds().top + 32},
              anchor::top);
}

// Both pieces start at the same place, and `centerInX` then sets them side by side around it,
// overlapping by 15.
void addAptitude(Group& group, Amount total) {
    constexpr Point place{375, 785};
    const layout::Nodes line{
        group.add(newImage("assets/image/tip/tip42.png"), place),
        group.add(createNumImg(std::to_string(total), {.imgType = 13, .xSpan = -35}), place, anchor::center)};
    layout::centerInX(place.x, line, -15);
}

}  // namespace

Ref<Group> showRecruitingEffect(const RecruitingEffectOptions& options) {
    // A servant that the user model does not hold gets a default model, so the books and the total
    // come from that, while the figure and the name still follow the given ID.
    const ServantModel* record = userModel().servant(options.servantID);
    const ServantModel servant = record ? *record : ServantModel();
    const auto music = gMusic().playEffect("up_bgm");

    const auto group = stage().add(newGroup());
    const auto mask = group->add(ui::newMaskLayer(0.6));
    addFigure(*group, options.servantID);
    if (options.showTitle) group->add(newImage("assets/image/title/title48.png"), {screen::center.x, 110});
    const auto box = group->add(newImage("assets/image/image9/image49.png"), boxPlace);
    group->add(newBookList(servant.books, box->size()), boxPlace);
    addAptitude(*group, servant.getBookTotalAttr());

    // The group goes before `done` runs, because `done` may put up the next effect at once, as the
    // welcome of several servants does.
    const Action close{*group, [group, music, done = options.onComplete] {
                           group->remove();
                           gMusic().stopChannel(music);
                           done();
                       }};
    // The mask takes taps only 10 ms after the fade has ended, so a tap left over from the
    // previous screen does not close the effect unseen.
    const Action listen{*mask, [mask, close] { mask->onTap(close); }};
    tween::from(*group, {.alpha = 0.01, .onComplete = {*group, [listen] { after(10ms, listen); }}});
    return group;
}

}  // namespace tavorin::gUI
