#pragma once

#include "engine/display/group.h"

namespace tavorin {

struct AlertButton {
    std::string caption;
    /// Runs once the alert is gone.
    Action onPress;
};

struct AlertOptions {
    std::string title;
    std::string message;
    /// From left to right.
    std::vector<AlertButton> buttons;
};

/// The system's kind of question, above everything on the stage. It needs no picture, so it shows whatever else has
/// failed.
Ref<Group> showAlert(const AlertOptions& options);

}  // namespace tavorin
