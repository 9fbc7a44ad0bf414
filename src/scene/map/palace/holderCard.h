#pragma once

#include "gamelib/gUI/playerInfo.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/palace/palaceViewModel.h"

namespace tavorin::palace {

/// A holder in the title's dress, with the figures of the player's card.
class HolderCard : public gUI::Popup {
public:
    HolderCard(const Holder& holder, const PlayerCard& card);

private:
    void addPortrait(const Holder& holder, const PlayerCard& card);
    void addFigures(const PlayerCard& card);
};

}  // namespace tavorin::palace
