#pragma once

#include "engine/core/time.h"
#include "engine/display/group.h"
#include "gamelib/gUI/maskedBar.h"

namespace tavorin {

/// Covers the screen while the channel starts and the route is fetched.
class LaunchScreen : public Group {
public:
    /// `onGone` runs when it has finished and removed itself.
    explicit LaunchScreen(Action onGone);

    /// Fills the bar and fades away. Later calls change nothing.
    void finish();
    void hideLoading() { loading_->isVisible = false; }

private:
    void addDots();
    void runBar(double value, double ballX, Milliseconds time);

    Action onGone_;
    Ref<Group> loading_;
    Ref<Node> track_;
    Ref<Node> ball_;
    gUI::MaskedBar bar_;
    bool isFinishing_ = false;
};

}  // namespace tavorin
