/*
 * Draws a map with its strongholds: seals on those taken, a tappable marker on the current one,
 * nothing for those still locked. The constructor compares each stronghold's id with the current
 * id and looks up its place in a fixed table. It keeps the current marker in current_, which
 * stampCurrent later seals in an animation.
 */
#include "scene/map/campaign/strongholdMap.h"

#include "gamelib/figures/npcFigure.h"
#include "gamelib/taps.h"
#include "scene/map/campaign/fightViewModel.h"
#include "scene/map/campaign/mapPictures.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::campaign {
namespace {

constexpr const char* sealPath = "assets/image/tip/tip20.png";
// Measured from the marker's foot. The constructor and stampCurrent share it, so a freshly stamped
// seal sits just where the next redraw puts it.
constexpr Point sealPlace{0, -62};

/// From the middle of the map's picture; nothing for an unknown picture or stronghold.
std::optional<Point> getGCenterPoint(int imageID, int strongholdID) {
    // clang-format off
    static constexpr Point points[][6] = {
        {{-246, 313}, {74, 264},   {115, 118},  {207, 14},   {77, -72},  {-111, -239}},
        {{-284, 323}, {-84, 260},  {-39, 132},  {179, 102},  {99, 15},   {21, -122}},
        {{194, 327},  {-17, 269},  {-214, 99},  {184, 129},  {16, 81},   {16, -68}},
        {{-288, 189}, {-98, 239},  {139, 215},  {-154, 39},  {-49, -44}, {167, -189}},
        {{-247, 329}, {21, 275},   {188, 185},  {23, 129},   {-203, 79}, {26, -65}},
        {{-33, 358},  {71, 249},   {-195, 230}, {-162, 127}, {158, 119}, {4, -113}},
        {{-182, 296}, {-49, 203},  {146, 169},  {39, 89},    {96, -35},  {-5, -95}},
        {{-232, 321}, {-165, 153}, {104, 255},  {257, -10},  {-46, 67},  {-5, -206}},
        {{-262, 337}, {-106, 184}, {71, 286},   {139, 100},  {0, 0},     {78, -43}},
        {{-208, 311}, {-81, 135},  {67, 210},   {198, 78},   {109, -23}, {130, -196}},
        {{-249, 353}, {-112, 211}, {59, 308},   {161, 12},   {-96, 20},  {-9, -88}},
    };
    // clang-format on
    if (imageID < 1 || imageID > std::ssize(points)) return {};
    // Both ids count from 1: image 1 with stronghold 2 reads points[0][1], which is {74, 264}.
    // Eleven images with six strongholds each are known, so image 12 or stronghold 7 gives
    // nothing. Image 9 places stronghold 5 at {0, 0}, so a zero point is a real place and cannot
    // stand for a missing one.
    if (strongholdID < 1 || strongholdID > std::ssize(points[0])) return {};
    return points[imageID - 1][strongholdID - 1];
}

/// `side` is -1 for the left knife and 1 for the right one.
void addKnife(Group& marker, int side, bool isSwinging) {
    const double spread = isSwinging ? 25 : 27.5;
    const auto knife = marker.add(newImage("assets/image/other/knife.png"), {side * spread, -22}, anchor::bottom);
    if (!isSwinging) {
        // The sign mirrors the pair: the left knife is turned by 45 and the right one by -45.
        knife->rotation = -side * 45;
        knife->setScale(0.9);
        return;
    }
    const TweenOptions cross{.rotation = -side * 50, .time = 200ms};
    const TweenOptions part{.rotation = 0, .time = 200ms};
    // One round takes 1100ms: two crossings of 200ms out and 200ms back, then a rest of 300ms.
    // Both knives have the same timing, so they meet in step.
    tween::chain(*knife, {cross, part, cross, part, {.time = 300ms}}, endless);
}

Ref<Group> newMarker(const MapRow& map, const MapStrongholdRow& stronghold, bool isCurrent) {
    auto marker = newGroup();
    marker->add(newImage("assets/image/bg/bg113.png"), {}, anchor::bottom)->isVisible = isCurrent;
    marker->add(newImage("assets/image/bg/bg47.png"), {}, anchor::bottom);
    // A boss shows its head in place of the knives, so its marker does not swing even when it is
    // current.
    if (stronghold.isBoss) {
        marker->add(npcFigure::createHead(map.bossID), {0, -52})->setSize({96, 96});
        marker->add(newImage("assets/image/tip/tip71.png"), {0, -4});
    } else {
        for (const int side : {-1, 1}) addKnife(*marker, side, isCurrent);
    }
    return marker;
}

}  // namespace

StrongholdMap::StrongholdMap(const MapRow& map, int currentID, const OnStronghold& onEnter) {
    add(newMapPicture(map));
    const bool isAllCleared = FightViewModel::isAllCleared();
    for (const MapStrongholdRow& stronghold : serverData().table<MapStrongholdRow>()) {
        if (stronghold.mapID != map.mapID) continue;
        // With currentID 3, strongholds 1 and 2 are taken, 3 is current and 4 onwards are locked.
        // Once all maps are cleared every stronghold counts as taken, whatever currentID says, and
        // current_ stays null.
        const bool isTaken = isAllCleared || stronghold.strongholdID < currentID;
        const bool isLocked = !isTaken && stronghold.strongholdID > currentID;
        const auto place = getGCenterPoint(map.imageID, stronghold.strongholdID);
        if (isLocked || !place) continue;

        const auto marker = add(newMarker(map, stronghold, !isTaken), *place);
        if (isTaken) {
            marker->add(newImage(sealPath), sealPlace);
        } else {
            current_ = marker;
            marker->name = "currentMarker";
            // The row and the callback are captured by value, as both are only references here and
            // the tap comes long after the constructor has returned.
            gFunc::setTap(*marker, {*this, [onEnter, stronghold] { onEnter(stronghold); }});
        }
    }
}

void StrongholdMap::stampCurrent(Action onComplete) {
    // Without a current marker there is nothing to stamp, but the caller still has to go on.
    if (!current_) return onComplete();
    // Written back to front: the seal starts after 200ms, and onComplete runs 300ms after its
    // animation ends, which leaves time to see it.
    const Action linger{*this, [onComplete] { after(300ms, onComplete); }};
    after(200ms, {*this, [this, linger] {
                      animations::seal(*current_->add(newImage(sealPath), sealPlace), {.onComplete = linger});
                  }});
}

}  // namespace tavorin::campaign
