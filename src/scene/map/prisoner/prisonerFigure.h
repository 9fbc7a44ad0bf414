#pragma once

#include "engine/core/time.h"
#include "engine/display/group.h"

namespace tavorin::prison {

/// The prisoner who is being educated, in screen coordinates.
class PrisonerFigure : public Group {
public:
    static constexpr Point place{375, 830};

    explicit PrisonerFigure(bool isSpecial);

    /// Types a line of remorse above his head.
    void speak();
    /// Strikes him in the style that the route data sets.
    void hit(bool isOneKey, Action onDone);

private:
    void flinch(Node& effect, Milliseconds time, const Action& onDone);
    void showStruck(bool isStruck);

    Ref<Node> atRest_;
    Ref<Node> struck_;
};

}  // namespace tavorin::prison
