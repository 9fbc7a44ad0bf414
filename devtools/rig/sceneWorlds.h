#pragma once

#include <string>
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

class Rig;

/// Logs the veteran in afresh and opens the scene in its world, as the tour does; `leave` undoes the world.
void openInItsWorld(Rig& rig, const std::string& scene);
void leave(Rig& rig, const std::string& scene);

/// A screen within a scene that a player leaves open for long, beyond the one that the scene opens with: reached
/// from the scene opened in its world.
struct InnerScreen {
    std::string_view name;
    std::string_view scene;
    void (*reach)(Rig& rig);
};

const std::vector<InnerScreen>& innerScreens();

}  // namespace tavorin::rig
