/*
 * Assembles the figures that sit at the academy's desks from separate pictures and texts.
 * `createMemberFigure` starts from the cut-off body and adds the name plate, the floating gain
 * bubble and, on demand, the rob control. The parts share the body's origin on the desk's top, so
 * negative heights lie above the desk and positive ones in front of it.
 */
#include "scene/map/academy/memberFigure.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/dialoguePage.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/academy/academyPictures.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

Ref<Group> createNamePlate(const StudyMember& member) {
    const bool isOwn = member.userID == userModel().data.userID;
    auto plate = newGroup();
    plate->add(ui::newSprite9Image("assets/image/image9/image117.png", {300, 90}, 16));
    plate->add(newText(UserModel::getOfficeName(member.look.officeLV), {.size = 28, .color = gColor::deepYellow}),
               {0, -20});
    plate->add(newText(member.nickName, {.size = 32, .color = isOwn ? gColor::blue1 : gColor::lightWhite}), {0, 18});
    return plate;
}

Ref<Group> createGainBubble(Amount gathered) {
    const auto text = newText(fmt::format("翰林經驗：{}", gathered), {.size = 30, .color = gColor::black});
    auto bubble = newGroup();
    // The bubble follows the text's width, with 20 to spare on either side, so a large number
    // still fits.
    bubble->add(ui::newSprite9Image("assets/image/image9/image85.png", {text->width() + 40, 60}, 20));
    bubble->add(newImage("assets/image/chat/chat10.png"), {0, 36});
    bubble->add(text);
    return bubble;
}

}  // namespace

Ref<Group> createUpperBody(const playerFigure::Look& look) {
    constexpr double depth = 10;
    auto figure = newGroup();
    // The body is raised by `depth` and cut at `depth`. The two cancel out, -10 + 10 = 0, so the
    // cut edge meets the desk's top at the group's origin.
    gUI::cutOffBelow(*figure->add(playerFigure::createBody(look), {-7, -depth}), depth);
    return figure;
}

Ref<Group> createMemberFigure(const StudyMember& member, const Action& onRob) {
    auto figure = createUpperBody(member.look);
    figure->add(createNamePlate(member), {0, 88});
    animations::upDownAction(*figure->add(createGainBubble(member.gathered), {0, -372}), 300ms);
    // An empty action means that this member can't be robbed, and the figure stays without a
    // control.
    if (!onRob) return figure;

    const auto control = figure->insertWithTag("btnRob", newPicture("button/button2.png"), {115, -170});
    // Matches the upper end of the breathing below, which swings between 1.5 and 1.3.
    control->setScale(1.5);
    animations::breathingScale(*control, {.showScale = 1.5, .hideScale = 1.3});
    gFunc::touchRelease(*control, gUI::withClick(onRob));
    return figure;
}

Ref<Group> createOpenBook() {
    auto book = newGroup();
    book->add(newImage("assets/image/other/book.png"));
    book->add(gUI::createEffectSprite({.name = "book_effect", .time = 500ms, .loop = endless}));
    return book;
}

}  // namespace tavorin::academy
