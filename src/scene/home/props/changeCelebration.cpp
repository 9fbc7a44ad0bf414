/*
 * Plays the change from the old look to the new one in two steps of stepTime. In the first the old
 * mark fades while a roller crosses the scroll; when it arrives, the new title plate is stamped
 * where the mark was. In the second the old figure gives way to the new. The steps are tied
 * together by their shared duration, so a change to one delay has to be matched in the others.
 */
#include "scene/home/props/changeCelebration.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/popup.h"
#include "scene/home/props/propsViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/text.h"

namespace tavorin::bag {
namespace {

constexpr Point figurePlace{375, 640};
constexpr Point markPlace{110, 440};
constexpr Point scrollPlace{375, 1160};
constexpr Milliseconds stepTime = 1000ms;

}  // namespace

// The prop is copied because the roller's callback reads it after construction, while before is
// used up inside the constructor.
ChangeCelebration::ChangeCelebration(const PropModel& prop, const playerFigure::Look& before) : prop_(prop) {
    const auto shade = add(ui::newMaskLayer());
    add(newImage("assets/image/bg/bg51.jpg"), screen::center);
    animations::circle(*add(newImage("assets/image/bg/bg59.png"), figurePlace - Point(0, 80)), 50s);
    animations::seal(*add(newImage("assets/image/tip/tip125.png"), {screen::center.x, 140}));
    addOldMark(before);
    addFigures(before);
    addScroll();
    // Taps on the shade start to close the celebration after both steps, so it cannot be cut
    // short.
    after(2 * stepTime, {*this, [this, shade] { shade->onTap(gUI::withClick({*this, [this] { remove(); }})); }});
}

void ChangeCelebration::addOldMark(const playerFigure::Look& before) {
    const auto mark = add(newGroup(), markPlace);
    // An honorID of 0 means that no title was worn, and the office name on a seal base stands in
    // for the plate.
    if (before.honorID == 0) {
        mark->add(newImage("assets/image/other/sealbase.png"));
        mark->add(newOptionalImage(fmt::format("assets/image/office/name1/{}.png", before.officeLV)));
    } else {
        mark->add(playerFigure::createTitlePlate(before.honorID));
    }
    tween::to(*mark, {.alpha = 0, .time = stepTime});
}

void ChangeCelebration::addFigures(const playerFigure::Look& before) {
    playerFigure::Look now = playerFigure::ownLook();
    // For a costume the title is set by hand, so the new figure wears it whether or not ownLook
    // already reports it.
    if (isCostume()) now.honorID = prop_.propID;
    const auto addFigure = [this](const playerFigure::Look& look, double endAlpha) {
        const auto figure = add(playerFigure::createBody(look), figurePlace);
        figure->setScale(1.2);
        // Starting from the opposite of the end value lets one lambda serve both figures: the old
        // goes from 1 to 0, the new from 0 to 1, at the same time.
        figure->alpha = 1 - endAlpha;
        tween::to(*figure, {.alpha = endAlpha, .time = stepTime, .delay = stepTime});
    };
    addFigure(before, 0);
    addFigure(now, 1);
}

void ChangeCelebration::addScroll() {
    const auto scroll = add(newGroup(), scrollPlace);
    const auto sheet = scroll->add(newGroup());
    // Half the width of the sheet. For a sheet 600 wide, the roller travels from -300 to 300.
    const double edge = sheet->add(newImage("assets/image/bg/bg53.png"))->width() / 2;
    write(*sheet);
    // The mask starts at the left edge with the roller and takes over its x on each update, so the
    // writing is uncovered at the roller's pace.
    sheet->setMask(ui::kitMask).x = -edge;
    scroll->add(newImage("assets/image/bg/bg55.png"), {-edge, 0});
    const auto roller = scroll->add(newImage("assets/image/bg/bg54.png"), {-edge, 0});
    tween::to(*roller,
              {.x = edge,
               .time = stepTime,
               .onUpdate = {*this, [sheet, roller] { sheet->mask()->x = roller->x; }},
               .onComplete = {*this, [this] {
                                  animations::seal(*add(playerFigure::createTitlePlate(prop_.propID), markPlace));
                              }}});
}

void ChangeCelebration::write(Group& sheet) {
    // The word for a letter of appointment is cut from a costume's name, which leaves the bare
    // title between the brackets.
    const std::string title = isCostume() ? common::replaceAll(prop_.name, "委任狀", "") : prop_.name;
    sheet.add(newText(fmt::format("成功換裝【{}】", title), {.size = 40, .color = gColor::black}),
              {0, isCostume() ? -38 : 0});
    // A special head has a single line at height 0. A costume's name sits at -38 to make room for
    // the time left at 40.
    if (!isCostume()) return;

    sheet.add(newText("有效期：", {.size = 32, .color = gColor::black}), {-20, 40}, anchor::right);
    const auto timeLeft = sheet.add(
        ui::newStrokeText("", {.size = 36, .color = gColor::green, .strokeColor = gColor::black, .offset = 2}),
        {-20, 40}, anchor::left);
    // isPast gives the seconds that remain, in spite of its name, so adding it to now yields the
    // end: 1000 plus 600 ends at 1600.
    gFunc::countDown(timeLeft, timelib::getCurTime() + isPast(prop_));
}

}  // namespace tavorin::bag
