#pragma once

#include "engine/widgets/scrollArea.h"

namespace tavorin::gUI {

enum class Towards { start, end };

struct ScrollArrowOptions {
    /// A picture that points to the right; the arrow towards the start is it turned.
    std::string_view path;
    Towards towards = Towards::end;
    /// How far a tap glides the area; 0 is the area's width.
    double step = 0;
};

/// A pulsing arrow beside a sideways scroll area. A tap on it glides the area a step that way, up to its end; a
/// finger that drags from it drags the area. An area that is locked against the player stays.
Ref<Node> newScrollArrow(ScrollArea& area, const ScrollArrowOptions& options);

}  // namespace tavorin::gUI
