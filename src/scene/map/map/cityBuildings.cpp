/*
 * Holds the one table of buildings that every skin shares, and answers from it whether a building
 * is shown and whether it may be entered. The two are separate: a missing scene or a switch that
 * is off hides it, while a closed gate leaves it visible with a condition to tell.
 */
#include "scene/map/map/cityBuildings.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"

namespace tavorin::cityMap {
namespace {

constexpr int crusadeMapID = 80;

// Without a matching map only the prefix is left, so the callers may pass on a null result.
std::string clearing(const MapRow* map) {
    return map ? fmt::format("通關 {}.{}", map->mapID, map->name) : "通關 ";
}

std::string prisonCondition() {
    // The first row with a prisoner, in the order of the table.
    return clearing(serverData().table<MapRow>().findIf([](const MapRow& map) { return map.prisonerID != 0; }));
}

std::string crusadeCondition() {
    return clearing(UserModel::getCurMapConfig(crusadeMapID));
}

std::string visitsCondition() {
    return "官品達到" + UserModel::getOfficeName(userModel().data.findOpenOfficeLV);
}

using enum BuildingID;
using Switches = FeatureSwitches;

// The conditions are plain function pointers, so their lambdas can't capture, and they name
// std::string as return type to match. A null condition means no gate at all.
const Building cityBuildings[] = {
    {home, "home", "home.homeView"},
    {campaign, "campaign", "map.fightView"},
    {rankings, "rankings", "map.rankView"},
    {yamen, "yamen", "map.yamenView", []() -> std::string { return "解鎖十五個門客"; }, nullptr, true},
    {raid, "raid", "map.raidView"},
    {college, "college", "map.collegeView"},
    {prison, "prison", "map.prisonerView", prisonCondition, nullptr, true},
    {visits, "visits", "map.findView", visitsCondition, nullptr, true},
    {palace, "palace", "map.palaceView"},
    {alliance, "alliance", "map.allianceView", []() -> std::string { return "官品達到正七品"; },
     &Switches::isOpenAlliance, true},
    {crusade, "crusade", "map.taofaView", crusadeCondition, &Switches::isOpenTaofa, true},
    {feasts, "feasts", "map.feastView", []() -> std::string { return "官品達到從七品"; }, &Switches::isOpenFeast, true},
    {trade, "trade", "map.tradeView", []() -> std::string { return "官品達到正五品"; }, &Switches::isOpenTrade, true},
    {academy, "academy", "map.academyView", []() -> std::string { return "官品達到從六品"; }, &Switches::isOpenAcademy,
     true},
    {exile, "exile", "map.exileView", []() -> std::string { return "解鎖三十個門客"; }, &Switches::isExile},
};

}  // namespace

bool Building::isPresent() const {
    // A building without a switch needs only its scene.
    return gFunc::hasScene(scene) && (!featureSwitch || userModel().data.*featureSwitch);
}

bool Building::isOpen() const {
    // Home has no condition and is open without its view-model being asked; visits has one, so its
    // model decides.
    return !unlockCondition || gFunc::getModel(scene)->getIsOpen();
}

const Building& cityBuilding(BuildingID id) {
    // Takes for granted that each `BuildingID` has a row, so a new id needs one. The id is no
    // index, as the numbers skip 4.
    return *std::ranges::find(cityBuildings, id, &Building::id);
}

std::span<const Building> cityBuildingList() {
    return cityBuildings;
}

}  // namespace tavorin::cityMap
