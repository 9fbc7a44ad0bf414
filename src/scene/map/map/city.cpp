/*
 * Builds the scrolling city from a skin and turns taps on buildings into scene changes. The skin
 * says where things stand, while `cityBuilding` says what each building opens and whether it is
 * present or open. Absent buildings are left out; closed ones are grey but still take taps, and
 * `enter` then tells their condition. At the end the constructor has the backdrops of the
 * reachable screens decoded ahead.
 */
#include "scene/map/map/city.h"

#include <fmt/format.h>

#include "engine/system/random.h"
#include "gamelib/aheadPictures.h"
#include "gamelib/gGuide.h"
#include "gamelib/gHint.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/skeletalRole.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/map/mapViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::cityMap {
namespace {

/// An edge arrow hides this close to its end.
constexpr double arrowMargin = 20;
// They start 1.2 s apart, so the last leaves after 10.8 s, while the first is still on its flight
// of 20 s.
constexpr int craneCount = 10;

// The building's number is the file name: yamen (5) in "city" gives assets/image/city/city/5.png,
// and raid (6) with the suffix "_1" gives 6_1.png there.
std::string pictureOf(BuildingID id, std::string_view folder, std::string_view suffix = "") {
    return fmt::format("assets/image/city/{}/{}{}.png", folder, static_cast<int>(id), suffix);
}

// One flight, which starts the next when it ends. The fade runs from second 13 to second 18, so it
// is over before the flight ends at 20 and the restart sets alpha back to 1. The delay counts for
// the first round only, which keeps the cranes spread out from then on.
void fly(Node& crane, Milliseconds delay) {
    crane.setPosition({rng().between(-14, 15), rng().between(-14, 15)});
    crane.setScale(1);
    crane.alpha = 1;
    tween::to(crane, {.alpha = 0.3, .time = 5s, .delay = delay + 13s, .tag = "heAlphaTrans"});
    tween::to(crane, {.x = -520,
                      .y = -398,
                      .scale = 0.3,
                      .time = 20s,
                      .delay = delay,
                      .tag = "heFlyTrans",
                      .onComplete = {crane, [&crane] { fly(crane, 0ms); }}});
}

/// The large pictures that the screens behind the buildings show first. The campaign's follows the player's progress.
const std::pair<BuildingID, gFunc::Backdrops> backdrops[] = {
    {BuildingID::rankings, {"assets/image/bg/bg224.jpg"}},
    {BuildingID::yamen, {"assets/image/bg/bg104.jpg"}},
    {BuildingID::raid, {"assets/image/bg/bg107.jpg", "assets/image/bg/bg131.jpg"}},
    {BuildingID::college, {"assets/image/scene/college/court.jpg"}},
    {BuildingID::prison, {"assets/image/bg/bg115.jpg"}},
    {BuildingID::visits,
     {"assets/image/find/bg/bg1.png", "assets/image/find/bg/bg2.jpg", "assets/image/find/bg/bg3.png"}},
    {BuildingID::palace, {"assets/image/bg/bg180.jpg"}},
    {BuildingID::alliance, {"assets/image/scene/alliance/bg/bg2.jpg"}},
    {BuildingID::crusade, {"assets/image/bg/bg203.jpg"}},
    {BuildingID::feasts, {"assets/image/scene/feast/bg/bg1.jpg"}},
    {BuildingID::trade, {"assets/image/scene/trade/bg/bg1.jpg"}},
    {BuildingID::academy, {"assets/image/scene/academy/bg/1_1.jpg"}},
    {BuildingID::exile, {"assets/image/scene/exile/ground.jpg"}},
};
/// Of pixels, what the city has decoded ahead for the screens it leads to: enough for the visits' three panoramas,
/// whose first frame otherwise waited some 20 ms more for them than any other screen's.
constexpr double aheadBudget = 26 << 20;

void decodeBackdropsAhead() {
    std::vector<gFunc::Backdrops> ahead = gUI::barBackdrops();
    for (const auto& [id, pictures] : backdrops) {
        // Only screens that the player can enter now are worth the memory. `isPresent` is asked
        // first, because `isOpen` may need the view-model of a scene that has to exist.
        if (cityBuilding(id).isPresent() && cityBuilding(id).isOpen()) ahead.push_back(pictures);
    }
    gFunc::decodeAhead(ahead, aheadBudget);
}

/// Gives the plate, which is the button.
Ref<Node> addPlateButton(Group& group, BuildingID id, Action onRelease) {
    // The pressed look is the same picture at 70 % opacity.
    const auto pressed = newImage(pictureOf(id, "name"));
    pressed->alpha = 0.7;
    return group.add(ui::newButton({.image = pictureOf(id, "name"), .over = pressed, .onRelease = onRelease}));
}

/// Gives the plate, which stands beside the button.
Ref<Node> addWholeBuilding(Group& group, const BuildingPlace& place, Action onRelease) {
    // While a raid window is open, a second picture and an effect are added first, so they lie
    // behind the building.
    if (place.id == BuildingID::raid && MapViewModel::isOpenRaid()) {
        group.add(newImage(pictureOf(place.id, "city", "_1")));
        group.add(gUI::newSkeletalRole({.skeletonName = "effect/fuben", .x = -300, .y = 300}));
    }
    // Most plates reach beyond their building's touch area, and a player aims at the name.
    const auto plate = newImage(pictureOf(place.id, "name"));
    // The caller scales the plate only later, so the sensor has to allow for it here: a plate 100
    // wide with a scale of 0.8 needs a sensor 80 wide.
    const Size plateSize(plate->width() * place.nameScale, plate->height() * place.nameScale);
    gFunc::touchRelease(*group.add(newSensor(plateSize), place.nameOffset), onRelease);
    const auto button = group.insertWithTag(cityBuilding(place.id).name,
                                            gUI::newSilhouetteButton(pictureOf(place.id, "city"), onRelease));
    // `touchArea` must be set; `addBuilding` comes here only when it is.
    button->setBounds(*place.touchArea);
    return group.add(plate, place.nameOffset);
}

}  // namespace

// The end is the most negative offset: a skin 2627 wide on a screen 750 wide ends at -1877. The
// right arrow then shows down to -1857, and the left one as soon as the offset is below -20.
City::City(const CitySkin& skin)
    : Panorama({.width = skin.width,
                .showsLeftArrow = [](double offset) { return offset < -arrowMargin; },
                .showsRightArrow = [end = screen::width -
                                          skin.width](double offset) { return offset >= end + arrowMargin; }},
               userModel().sceneData.mapScrollX) {
    for (const Layer& layer : skin.layers) addLayer(layer);
    for (const Cloud& cloud : skin.clouds) addCloud(cloud, {skin.width / 2, screen::center.y});
    if (skin.hasBirds) {
        addCranes();
        addCreature("maque", 1000ms, {305, 714});
    }
    for (const BuildingPlace& place : skin.buildings) {
        if (cityBuilding(place.id).isPresent()) addBuilding(place);
    }
    // At this step of the guide the city can't be scrolled until the player taps a building with
    // `unlocksScrolling`.
    setLocked(gGuide().guideID() == guideIDs::campaignGate);
    decodeBackdropsAhead();
}

void City::addCranes() {
    // The flock starts at 2660, just past the right edge of a city 2627 wide, and each crane flies
    // 520 to the left and 398 up from there.
    const auto flock = content().add(newGroup(), {2660, 470});
    for (int index = 0; index < craneCount; ++index) {
        const auto crane = flock->add(gUI::createEffectSprite({.name = "xianhe1", .time = 1500ms, .loop = endless}));
        // A random point of the loop, so that the wings don't beat in step.
        crane->seek(rng().fraction());
        fly(*crane, index * 1200ms);
    }
}

void City::addBuilding(const BuildingPlace& place) {
    const auto group = content().add(newGroup(), place.position);
    // Copies the place, since the skin may be gone by the time of the tap.
    const Action action = gUI::withClick({*this, [this, place] { enter(place); }});
    const auto plate =
        place.touchArea ? addWholeBuilding(*group, place, action) : addPlateButton(*group, place.id, action);
    // Scaled last, for either kind of plate.
    plate->setScale(place.nameScale);
    if (cityBuilding(place.id).isOpen()) {
        animations::upDownAction(*plate);
    } else {
        group->setGray();
    }
}

void City::enter(const BuildingPlace& place) {
    const Building& building = cityBuilding(place.id);
    // Comes before the check on purpose of order: a tap on a building that is still closed also
    // frees the scrolling.
    if (building.unlocksScrolling) setLocked(false);
    if (!building.isOpen()) {
        // The condition can be called without a check, because a building that has none counts as
        // open.
        gUI::toast("解鎖條件：" + building.unlockCondition());
        return;
    }
    // Reached only when the building really opens, so a refused tap leaves the hint in place.
    if (place.endsHint) gHint().checkRun();
    gFunc::gotoScene(building.scene);
}

}  // namespace tavorin::cityMap
