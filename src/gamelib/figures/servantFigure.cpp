/*
 * Assembles servant cards, heads and icons from pictures named by servant id or honour grade. Card
 * is the fullest form and exposes its parts, and createHead makes the smaller form by building a
 * card and hiding some of them. The other functions each load one picture, some inside a group.
 * getVoice plays a sound named after the id.
 */
#include "gamelib/figures/servantFigure.h"

#include <fmt/format.h>

#include "gamelib/figures/propIcon.h"
#include "gamelib/gMusic.h"
#include "model/servantModel.h"
#include "ui/module/sprite9Image.h"
#include "ui/module/strokeText.h"

namespace tavorin::servantFigure {
namespace {

Ref<Image> newServantImage(std::string_view folder, int id) {
    return newOptionalImage(fmt::format("assets/image/servant/{}/{}.png", folder, id));
}

}  // namespace

// Parts are added from back to front: ground, figure, the two backings, then name and level text.
// The level is read once, so a card on show needs its txtLv set again when the servant's level
// rises.
Card::Card(const ServantModel& servant) {
    constexpr Point levelAt{-80, -90};
    constexpr Point nameAt{0, 95};
    // The ground goes by honorID, while the figure and the name go by servantID.
    add(newServantImage("cardBg", servant.honorID), {0, -4});
    add(createHalfBody(servant.servantID));
    imgLvBg = add(newImage("assets/image/bg/bg12.png"), levelAt);
    nameBacking = add(ui::newSprite9Image("assets/image/image9/image65.png", {200, 40}), nameAt);
    imgName = add(newServantImage("name", servant.servantID), nameAt);
    imgName->setScale(1.1);
    txtLv = add(ui::newStrokeText(fmt::format("Lv:{}", servant.lv), {.size = 20, .strokeColor = Color::of(0x3b3b3b)}),
                levelAt);
}

Ref<Card> newCardImg(const ServantModel& servant) {
    return make<Card>(servant);
}

Ref<Group> createHead(const ServantModel& servant) {
    Ref<Group> head = newGroup();
    const Ref<Card> card = head->add(newCardImg(servant));
    card->setScale(0.7);
    // Each text is hidden together with its backing, or an empty plate would remain on the figure.
    card->txtLv->isVisible = card->imgLvBg->isVisible = false;
    card->imgName->isVisible = card->nameBacking->isVisible = false;
    return head;
}

Ref<Group> createHeadIcon(int servantID) {
    Ref<Group> icon = newGroup();
    icon->add(newImage("assets/image/box/box7.png"));
    // Set to a fixed size so that every half figure fits the frame, whatever its picture measures.
    icon->add(createHalfBody(servantID), {0, 3})->setSize({102, 102});
    propIcon::addLight(*icon);
    return icon;
}

Ref<Group> createFullBody(int servantID) {
    // The group holds the image as its child, so it can be returned even when there is no picture
    // for the id.
    Ref<Group> figure = newGroup();
    figure->add(newServantImage("full", servantID));
    return figure;
}

Ref<Image> createHalfBody(int servantID) {
    return newServantImage("half", servantID);
}

Ref<Image> createImageName(int servantID, std::string_view folder) {
    return newServantImage(folder, servantID);
}

Ref<Image> createImageInfo(int servantID) {
    return newServantImage("info", servantID);
}

std::optional<int> getVoice(int servantID) {
    // Servant 12 plays the effect named "servant12".
    return gMusic().playEffect(fmt::format("servant{}", servantID));
}

}  // namespace tavorin::servantFigure
