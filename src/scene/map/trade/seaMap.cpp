/*
 * Shows the sea as a tall strip that scrolls by changing its own height, with background tiles,
 * the boat and the markers of one block as children. `place` jumps to a city without animation,
 * `refreshHouse` rebuilds the markers, and `sailFrom` moves the boat while `follow` scrolls after
 * it. Tiles are reused: they are laid again under the blocks about to be seen.
 */
#include "scene/map/trade/seaMap.h"

#include "data/serverData.h"
#include "gamelib/gMusic.h"
#include "ui/ui.h"

namespace tavorin::trade {
namespace {

/// Of the map while the harbour is in sight.
constexpr double harbourOffset = -400;
constexpr Point harbourPlace{screen::center.x, 1552};
constexpr Point buildingOffset{0, 32};

// The integer division gives one step per screen of ten cities: cities 2 to 10 give 0, 11 to 20
// one screen height, and anything past 200 stays at 19.
double offsetOf(int city) {
    return city == 1 ? harbourOffset : screen::height * ((std::min(city, lastCity) - 1) / citiesPerScreen);
}

}  // namespace

SeaMap::SeaMap(OnCity onCity) : onCity_(std::move(onCity)) {
    for (Ref<Node>& tile : tiles_)
        tile = add(newImage("assets/image/scene/trade/bg/bg1.jpg", {screen::width, blockHeight}));
    add(newImage("assets/image/scene/trade/bg/bg3.jpg", {screen::width, 437}), harbourPlace);
    boat_ = insertWithTag("boat", make<Boat>());
    cities_ = add(newGroup());
}

void SeaMap::place(int curMap) {
    // A scroll still running from `follow` would overwrite the height set here.
    tween::cancel(*this);
    y = offsetOf(curMap);
    const int block = blockOf(curMap);
    layTiles(block < 2 ? block : block - 1);
    // While city 1 is the current one, the boat lies in the harbour, slot 0.
    boat_->moor(curMap == 1 ? 0 : curMap);
}

void SeaMap::layTiles(int firstBlock) {
    for (int block = firstBlock; const Ref<Node>& tile : tiles_)
        tile->setPosition(inBlock({screen::center.x, 0}, block++));
}

void SeaMap::refreshHouse(int curMap) {
    cities_->clear();
    const int block = blockOf(curMap);
    for (int slot = 1; slot <= citiesPerBlock; ++slot) {
        const City* city = serverData().table<City>().at(block * citiesPerBlock + slot);
        // Cities beyond the current one get no marker, nor do numbers without a row in the table.
        if (!city || city->levelNum > curMap) continue;
        const auto marker = cities_->add(make<CityMarker>(*city), inBlock(getCityPoint(slot), block) + buildingOffset);
        if (city->levelNum < curMap) {
            marker->pass();
        } else {
            current_ = marker;
            // The row is copied into the handler, so a tap does not depend on the loop's pointer.
            marker->makeCurrent(gUI::withClick({*this, [this, row = *city] { onCity_(row); }}));
        }
    }
}

void SeaMap::passCurrentCity() {
    // `current_` is not reset when the markers are cleared, hence the check that it still exists.
    if (isExist(current_)) current_->pass();
}

void SeaMap::sailFrom(int city, Action onArrival) {
    gMusic().playEffect("boat");
    // The leg from slot 1 carries no scroll flag, so the map leaves the harbour view here, moving
    // from -400 to 0.
    if (city == 1) follow(city);
    boat_->sail({.fromCity = city, .mapCallback = {*this, [this, city] { follow(city); }}, .onArrival = onArrival});
}

void SeaMap::follow(int wonCity) {
    // The tiles must reach the next block before the scroll shows it: on leaving city 60 they are
    // laid from block 2 upwards.
    if (slotOf(wonCity) == citiesPerBlock) layTiles(blockOf(wonCity));
    tween::to(*this, {.y = offsetOf(wonCity + 1), .time = 1000ms});
}

}  // namespace tavorin::trade
