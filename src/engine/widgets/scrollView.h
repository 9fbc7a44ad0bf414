#pragma once

#include "engine/widgets/scrollArea.h"

namespace tavorin {

/// The scroll area of lists: it coasts when let go, and can be pulled past its ends, from where it springs back.
class ScrollView : public ScrollArea {
public:
    explicit ScrollView(const ScrollOptions& options) : ScrollArea(options) {}

    /// Let go after a pull past the start, or past the end.
    Action onPullAtStart;
    Action onPullAtEnd;

private:
    void drag(Point position, const Touch& touch) override;
    void letGo(const Touch& touch) override;
    void coast();

    Point velocity_;  // Points a millisecond.
    Point lastFinger_;
    Milliseconds lastMove_{};
};

Ref<ScrollView> newScrollView(const ScrollOptions& options);

}  // namespace tavorin
