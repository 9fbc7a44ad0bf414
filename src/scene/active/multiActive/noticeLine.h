#pragma once

#include "gamelib/gUI/ticker.h"
#include "scene/active/multiActive/multiActiveNav.h"

namespace tavorin::multiActive {

/// The running line of notices along the bottom edge of the boss screen.
class NoticeLine : public gUI::Ticker {
public:
    explicit NoticeLine(MultiNav nav);

    /// Appends the notices of the last board after those already on the line.
    void refreshNotice();

private:
    MultiNav nav_;
};

}  // namespace tavorin::multiActive
