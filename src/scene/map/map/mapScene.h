#pragma once

#include "gamelib/navigation.h"
#include "scene/map/map/mapViewModel.h"

namespace tavorin::cityMap {

/// What the city map does in any skin.
class MapScene : public View<MapViewModel> {
public:
    void create() final;

protected:
    /// Builds the city, the bars and the small buttons, and sets `refreshTopMsg_` and `mailDot_`.
    virtual void createHub() = 0;
    /// Redraws the dots of the bottom bar.
    virtual void refreshRed() = 0;

    void openMail();

    Action refreshTopMsg_;
    Ref<Node> mailDot_;

private:
    void refreshMailDot() const;
};

}  // namespace tavorin::cityMap
