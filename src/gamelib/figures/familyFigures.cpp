/*
 * Turns the ids of wives and children into picture paths under one common folder, and into sounds.
 * Nearly all the pictures go through newFamilyImage, so the folder name alone tells them apart. A
 * child's picture depends on its age, name and sex, which createChildBody weighs in a fixed order.
 * The voices come from names that the models give, played through gMusic.
 */
#include "gamelib/figures/familyFigures.h"
#include "engine/display/text.h"

#include <fmt/format.h>

#include "gamelib/figures/propIcon.h"
#include "gamelib/gMusic.h"
#include "model/userModel.h"

namespace tavorin {
namespace {

Ref<Image> newFamilyImage(std::string_view folder, int id) {
    return newOptionalImage(fmt::format("assets/image/wives/{}/{}.png", folder, id));
}

}  // namespace

namespace wifeFigure {

Ref<Group> createHeadIcon(int wifeID) {
    Ref<Group> icon = newGroup();
    const Size frame = icon->add(newImage("assets/image/box/box7.png"))->size();
    // The window is 10 smaller than the frame both ways, and follows the frame picture's size.
    const Ref<Container> window = icon->add(newContainer({frame.width - 10, frame.height - 10}));
    // Moved 25 down so that the upper part of the reduced figure shows.
    window->add(createFullBody(wifeID), {0, 25})->setScale(0.18);
    propIcon::addLight(*icon);
    return icon;
}

Ref<Image> createFullBody(int wifeID) {
    return newFamilyImage("role", wifeID);
}

Ref<Image> createFullStripBody(int wifeID) {
    return newFamilyImage("role_1", wifeID);
}

Ref<Image> createFullHead(int wifeID) {
    return newFamilyImage("head", wifeID);
}

Ref<Image> createNameImg(int wifeID) {
    return newFamilyImage("name", wifeID);
}

std::optional<int> playSound(int wifeID) {
    return gMusic().playEffect(WifeModel::getSoundName(wifeID));
}

}  // namespace wifeFigure

namespace childFigure {

Ref<Image> createChildBody(const Child& child) {
    const bool isBoy = child.sex == Sex::boy;
    // Adulthood is tested first, so an adult without a nickname is still drawn as an adult. The
    // picture goes by identityID here and by imageID for a minor.
    if (child.isAdult) return newFamilyImage(isBoy ? "child/adult/boy" : "child/adult/girl", child.identityID);
    // A child that is unnamed or below firstMinorLevel is a baby, and both sexes share picture 1.
    if (child.nickName.empty() || child.lv < Child::firstMinorLevel) return newFamilyImage("child/baby", 1);
    return newFamilyImage(isBoy ? "child/minor/boy" : "child/minor/girl", child.imageID);
}

Ref<Image> createIdentityImg(int identityID) {
    return newFamilyImage("child/id", identityID);
}

Ref<Image> createTalentImg(int talentLV) {
    return newFamilyImage("child", talentLV);
}

std::vector<std::string> attributeLines(const Child& child, std::string_view gap) {
    return {fmt::format("武{}力：{}", gap, child.force), fmt::format("智{}力：{}", gap, child.brains),
            fmt::format("政{}治：{}", gap, child.political), fmt::format("魅{}力：{}", gap, child.charm)};
}

Ref<Group> createLines(const std::vector<std::string>& lines, double size) {
    constexpr double spacing = 40;
    Ref<Group> column = newGroup();
    for (const std::string& line : lines) {
        // The number of children is read before the line is added, so the lines land at y 0, 40,
        // 80 and so on.
        column->add(newText(line, {.size = size}), {0, spacing * column->numChildren()}, anchor::left);
    }
    return column;
}

std::optional<int> playSound(int childID) {
    const ChildModel* child = userModel().child(childID);
    // An id that the player has no child for plays nothing and gives an empty result.
    return child ? gMusic().playEffect(child->getSoundName()) : std::nullopt;
}

}  // namespace childFigure
}  // namespace tavorin
