#pragma once

#include <optional>
#include <string>

#include "engine/core/owner.h"
#include "engine/display/group.h"
#include "scene/active/multiActive/multiActiveViewModel.h"

namespace tavorin::multiActive {

/// What the event's screens share: the scene's kept view-model, the scene's root group, on which every panel and the
/// boss screen are built, and the event they show.
struct MultiNav {
    Ref<MultiActiveViewModel> model;
    Ref<Group> root;
    int activeID = 0;

    /// A picture of the event's downloaded art; a plain stand-in where the archive lacks it.
    std::string art(std::string_view name) const;
};

/// The boss screen, over the main view once its board has answered. `shopPropID` is the prop chosen in the storage
/// list of a panel opened from the main view.
void activeView(const MultiNav& nav, std::optional<int> shopPropID = std::nullopt);

}  // namespace tavorin::multiActive
