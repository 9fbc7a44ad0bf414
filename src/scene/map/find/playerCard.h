#pragma once

#include "gamelib/gUI/resourceLabel.h"

namespace tavorin::visits {

/// The player's head, standing and resources, below the title. Placed from the screen's top-left corner.
class PlayerCard : public Group {
public:
    PlayerCard();

    /// Redraws the resources.
    void refresh();

private:
    std::vector<Ref<gUI::ResourceLabel>> amounts_;
};

}  // namespace tavorin::visits
