#pragma once

#include <string_view>
#include <vector>

namespace tavorin::rig {

/// What a scene needs of the veteran's world to open at all, and what undoes it for the scenes after: patches for
/// `Rig::mergeWorld`.
struct SceneWorld {
    std::string_view scene;
    std::string_view setUp;
    std::string_view undo;
};

const std::vector<SceneWorld>& sceneWorlds();

}  // namespace tavorin::rig
