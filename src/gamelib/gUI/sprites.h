#pragma once

#include <optional>

#include "engine/display/sprite.h"

namespace tavorin::gUI {

enum class LoopDirection { forward, bounce };

struct EffectOptions {
    /// A sheet of "assets/sheet/effect".
    std::string name;
    /// Of one pass.
    Milliseconds time = 500ms;
    /// The number of passes, or `endless`.
    int loop = 1;
    LoopDirection loopDirection = LoopDirection::forward;
    Milliseconds delayTime = 0ms;
    Anchor anchor;
    /// Stays on the display after the last pass once given, whatever the value.
    std::optional<bool> noRemove;
    Action onComplete;
};

/// Already playing, or waiting for its delay: `createEffectSprite({.name = "box_light", .time = 600ms, .loop =
/// endless})`.
Ref<Sprite> createEffectSprite(const EffectOptions& options);

/// A troop of "assets/sheet/role", standing still, with a sequence for each action: `soldier->play("f_walk")`.
Ref<Sprite> createRole(std::string_view name);

using tavorin::newImage;
/// One frame of a sheet: `newImage("user_figure", "head/3")`. Empty when there is no such frame, since frame names are
/// made from other players' ids.
Ref<Image> newImage(std::string_view sheetName, const std::string& frameName);

}  // namespace tavorin::gUI
