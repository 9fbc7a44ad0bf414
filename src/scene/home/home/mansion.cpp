/*
 * Builds the scrolling courtyard from a skin and keeps the register in which screens enter their
 * skins by name. The constructor stacks the scenery from back to front, puts the figures that are
 * at home over it, and at the end lets the tutorial move and lock the view.
 */
#include "scene/home/home/mansion.h"

#include <fmt/format.h>

#include <map>

#include "gamelib/gGuide.h"
#include "model/userModel.h"
#include "scene/home/home/mansionFigure.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::home {
namespace {

std::map<std::string, MansionSkin (*)(), std::less<>>& skins() {
    // Made on first use, because entries in other files register while statics are initialised, in
    // an order between files that C++ leaves open.
    static std::map<std::string, MansionSkin (*)(), std::less<>> skins;
    return skins;
}

}  // namespace

MansionSkinEntry::MansionSkinEntry(std::string_view scene, MansionSkin (*skin)()) {
    // emplace changes nothing if the name is taken, so the first skin registered for a screen
    // stays.
    skins().emplace(scene, skin);
}

std::optional<MansionSkin> mansionSkinOf(std::string_view scene) {
    const auto found = skins().find(scene);
    // The register holds functions, so each lookup builds the skin anew.
    return found != skins().end() ? std::optional(found->second()) : std::nullopt;
}

Mansion::Mansion(const MansionSkin& skin, const HomeViewModel& model)
    : Panorama(skin.frame, userModel().sceneData.homeScrollX) {
    // What is added later lies in front: the slow clouds pass behind the foreground, while petals,
    // creatures and figures are before it.
    for (const Layer& layer : skin.sky) addLayer(layer);
    addSlowClouds(skin.frame.width);
    addLayer(skin.foreground);
    for (const Cloud& cloud : skin.clouds) addCloud(cloud, {skin.frame.width / 2, skin.figuresTop + screen::center.y});
    addPetals();
    for (const auto& [effect, time, position, rotation] : skin.creatures)
        addCreature(effect, time, position)->rotation = rotation;

    const auto figures = content().add(newGroup(), {0, skin.figuresTop});
    for (const FigurePlace& place : skin.homeFigures) {
        if (isAtHome(place.figure)) figures->add(newMansionFigure(place, skin, model.getIsNeedShowChat(place.figure)));
    }
    lockForTutorial(skin.wifeOffset);
}

void Mansion::createHint(Hint hint) {
    // Fixed offsets, which suit one arrangement of the figures. Other hints leave the view where
    // it is.
    if (hint == Hint::children) jumpTo(-300);
    if (hint == Hint::marriage) jumpTo(-680);
}

void Mansion::addSlowClouds(double width) {
    constexpr double reach = 900;
    const auto sky = content().add(newGroup(), {width / 2, screen::center.y - 400});
    for (const int number : {1, 2}) {
        const auto cloud =
            sky->add(newImage(fmt::format("assets/image/homeBg/yun{}.png", number)), {(number - 1) * -700, 0});
        // Cloud 1 drifts for 80 s and cloud 2 for 160 s, then the step of no duration puts each
        // back at the left end.
        tween::chain(*cloud, {{.x = reach, .time = number * 80s}, {.x = -reach, .time = 0ms}}, endless);
    }
}

void Mansion::addPetals() {
    const auto petals = content().add(newGroup(), {40, 430});
    const Action renew{*petals, [petals] {
                           petals->clear();
                           petals->add(particleLoader::newEmitter("assets/particle/10.json"));
                       }};
    // Called once by hand for the first petals. Each later run clears the old emitter first, so
    // they don't pile up.
    renew();
    every(8s, renew);
}

void Mansion::lockForTutorial(double wifeOffset) {
    const int step = gGuide().guideID();
    // The step alone isn't enough, since the wife is not at home at office level 1.
    const bool pointsAtWife = step == guideIDs::wifeFigure && userModel().data.officeLV >= 2;
    if (pointsAtWife) jumpTo(wifeOffset);
    // Scrolling would move the figure away from the tutorial's pointer. The steward's step locks
    // the view without a jump.
    setLocked(pointsAtWife || step == guideIDs::steward);
}

void showHomeGuide() {
    gGuide().checkTrigger({guideIDs::steward, guideIDs::servantsButton, guideIDs::leaveHome, guideIDs::wifeFigure});
}

}  // namespace tavorin::home
