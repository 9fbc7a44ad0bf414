#pragma once

#include <span>
#include <string>

#include "model/playerData.h"

namespace tavorin::cityMap {

/// The number also names the building's pictures.
enum class BuildingID {
    home = 1,
    campaign,
    rankings,
    yamen = 5,
    raid,
    college,
    prison,
    visits,
    palace,
    alliance,
    crusade,
    feasts,
    trade,
    academy,
    exile,
};

/// What a building stands for, in any skin.
struct Building {
    BuildingID id;
    std::string_view name;
    std::string_view scene;
    /// Of a gated building, what opens it. The gate itself is the `getIsOpen` of the scene's view-model.
    std::string (*unlockCondition)() = nullptr;
    /// The server's switch without which it is left out.
    bool FeatureSwitches::*featureSwitch = nullptr;
    bool unlocksScrolling = false;

    bool isPresent() const;
    bool isOpen() const;
};

const Building& cityBuilding(BuildingID id);
std::span<const Building> cityBuildingList();

}  // namespace tavorin::cityMap
