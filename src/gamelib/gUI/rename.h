#pragma once

#include "engine/core/json.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

enum class Naming { newborn = 1, child = 2, alliance = 3 };

struct RenameOptions {
    Naming birth = Naming::newborn;
    /// The child that is named.
    int childID = 0;
    /// What a rename costs in gold; the alliance passes its own. A newborn's first name is free.
    Amount price = 20;
    /// By default a random name.
    std::string defaultName;
    /// For a child, once the server has accepted the name; for the alliance, once it has passed the checks. The dialog
    /// is still open, and the caller's to remove.
    Callback<void(const std::string& name)> onComplete;
};

/// Asks for a name, on top of the display: `dialog_ = add(gUI::rename({.childID = id, .onComplete = ...}))`.
Ref<Group> rename(const RenameOptions& options);

}  // namespace tavorin::gUI
