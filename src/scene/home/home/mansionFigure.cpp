/*
 * Decides which residents the mansion shows, where each leads and how a figure is put together.
 * One table ties a figure to its name, screen, name plate and backdrops, and both the list of
 * rooms and the figures read it. isAtHome() is the common gate: a resident who isn't there gets
 * neither a figure from the mansion nor a room to decode ahead. A tap on a figure ends in visit(),
 * which settles the tutorial and hints before it changes the screen.
 */
#include "scene/home/home/mansionFigure.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::home {
namespace {

// Signs for the horizontal offset of a name plate, used as factors.
constexpr double left = -1, right = 1;

struct Resident {
    Figure figure;
    std::string_view name;
    std::string_view scene;
    double nameSide;
    Point nameShift;
    /// What the screen shows first, behind everything.
    std::array<std::string_view, 2> backdrops;
};

constexpr Resident residents[] = {
    {Figure::steward, "steward", "home.producingView", right, {}, {"assets/image/producing/backdrop.jpg"}},
    {Figure::secretary, "secretary", "home.affairsView", left, {}, {"assets/image/affairs/backdrop.jpg"}},
    {Figure::wife, "wife", "home.wifeView", right, {10, 0}, {"assets/image/bg/bg141.png"}},
    {Figure::matchmaker, "matchmaker", "home.marriageView", left, {}, {"assets/image/marriage/hall.jpg"}},
    {Figure::children,
     "children",
     "home.childView",
     left,
     {0, 130},
     {"assets/image/bg/bg154.png", "assets/image/bg/bg153.jpg"}},
};

const Resident& residentOf(Figure figure) {
    // Dereferenced without a check, so a new Figure needs a row in the table.
    return *std::ranges::find(residents, figure, &Resident::figure);
}

}  // namespace

std::vector<Room> residentRooms() {
    std::vector<Room> rooms;
    for (const Resident& resident : residents) {
        if (!isAtHome(resident.figure)) continue;
        Room& room = rooms.emplace_back(Room{resident.scene, {}});
        // The table has room for two backdrops, and a resident with one leaves the other empty,
        // which must not reach the decoder as a path.
        std::ranges::copy_if(resident.backdrops, std::back_inserter(room.backdrops),
                             [](std::string_view path) { return !path.empty(); });
    }
    return rooms;
}

namespace {

void visit(Figure figure, bool clicks) {
    if (figure == Figure::steward) gGuide().checkRun({guideIDs::steward});
    if (figure == Figure::matchmaker || figure == Figure::children) gHint().checkRun();
    if (clicks) gMusic().playEffect("button");
    gFunc::gotoScene(residentOf(figure).scene);
}

void addShadow(Group& group, Figure figure, Size body) {
    const auto shadow = group.add(newImage("assets/image/other/shadow.png"), {40, body.height / 2 - 20});
    if (figure == Figure::secretary) shadow->setScale(0.8);
    // The picture is already in the group, so without this the shadow would lie over it.
    shadow->toBack();
}

void addNamePlate(Group& group, const FigurePlace& place, Size body) {
    const Resident& resident = residentOf(place.figure);
    const auto plate = group.add(newImage("assets/image/bg/bg167.png"));
    // Half of both widths puts the plate edge to edge with the body: a body of 200 and a plate of
    // 60 give 130, to the left -130.
    Point position((body.width + plate->width()) / 2 * resident.nameSide, 0);
    // At a scale of 0.8 or more the plate moves 20 inwards and a quarter of the body's height up.
    // The secretary at 0.6 keeps hers level with the centre.
    if (place.scale >= 0.8) position = position - Point(20 * resident.nameSide, body.height / 4);
    plate->setPosition(position + resident.nameShift + place.nameShift);
    group.add(newImage(fmt::format("assets/image/homeBg/name/{}.png", static_cast<int>(place.figure))),
              plate->position() + Point(1, -14));
}

Ref<Group> newBubble(std::string_view speech) {
    constexpr double height = 52;
    auto bubble = newGroup();
    const auto text = newText(speech, {.size = 22, .color = gColor::black});
    // The background is 40 wider than the text, 20 on each side. The text is added last, to lie on
    // top.
    bubble->add(ui::newSprite9Image("assets/image/image9/image85.png", {text->width() + 40, height}, 20));
    bubble->add(newImage("assets/image/chat/chat10.png"), {0, height / 2 - 4}, anchor::top);
    bubble->add(text);
    return bubble;
}

}  // namespace

bool isAtHome(Figure figure) {
    const PlayerData& player = userModel().data;
    // Comes first, so that no figure leads to a screen the game doesn't have, whatever the player
    // has reached.
    if (!gFunc::hasScene(residentOf(figure).scene)) return false;
    switch (figure) {
        case Figure::wife: return player.officeLV != 1;
        case Figure::matchmaker: return player.isHadAdultChild;
        case Figure::children: return !player.childs.empty();
        default: return true;
    }
}

Ref<Group> newMansionFigure(FigurePlace place, const MansionSkin& skin, std::optional<std::string_view> speech) {
    const Figure figure = place.figure;
    // Only the steward wears costumes, and 0 means his usual clothes.
    const int costume = figure == Figure::steward ? userModel().getHuaAnFigureID() : 0;
    // `place` is a copy, so the costume's place can replace it here. A skin without one keeps the
    // usual place.
    if (costume > 0) place = skin.costumedSteward.value_or(place);
    // Costume 2 of the steward gives 1_2.png, the wife 4.png.
    const std::string path = fmt::format("assets/image/otherRole/home/{}{}.png", static_cast<int>(figure),
                                         costume > 0 ? fmt::format("_{}", costume) : "");

    auto group = newGroup();
    group->name = residentOf(figure).name;
    group->setPosition(place.position);
    const bool clicks = figure != Figure::matchmaker || skin.matchmakerClicks;
    const Action action{*group, [figure, clicks] { visit(figure, clicks); }};
    gFunc::touchRelease(*group, gUI::withClick(action));
    // Without a picture the figure is just its name plate, placed for a body of no size. It still
    // takes taps but shows no bubble.
    if (!pictures().has(path)) {
        addNamePlate(*group, place, {});
        return group;
    }

    const auto picture = group->add(newImage(path));
    picture->setScale(place.scale);
    // The size as drawn, which shadow, plate and bubble are placed by: 200 by 300 at 1.3 counts as
    // 260 by 390.
    const Size body(picture->width() * place.scale, picture->height() * place.scale);
    if (skin.hasShadows) addShadow(*group, figure, body);
    // Needs the picture's scale as well, or the area that takes taps would not match what is seen.
    group->add(gUI::newSilhouetteButton(path, action))->setScale(place.scale);
    addNamePlate(*group, place, body);
    // 50 above the upper edge of the body: at a height of 300 the bubble lies at -200.
    if (speech) animations::upDownAction(*group->add(newBubble(*speech), {place.bubbleShift, -body.height / 2 - 50}));
    return group;
}

}  // namespace tavorin::home
