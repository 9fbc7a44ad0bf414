#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"

namespace tavorin {

struct TauntBubbleOptions {
    /// One is picked at random.
    std::vector<std::string> lines;
    double textWidth = 200;
    double bubbleXScale = 0.5;
    Point textOffset{};
};

/// An enemy's boast in a speech bubble: it pops in, stays two seconds, fades out and removes itself.
Ref<Group> createTauntBubble(const TauntBubbleOptions& options);

}  // namespace tavorin
