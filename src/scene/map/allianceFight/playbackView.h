#pragma once

#include "engine/core/ref.h"
#include "engine/display/group.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"

namespace tavorin::allianceFight {

/// The playback of a fight that the view-model has worked out: the rosters, the duels, the narration and the result
/// page. It lies in the overlay group over a dimming layer; its close button removes both.
class PlaybackView : public Group {
public:
    /// Starts the playback; `myType` is kept for a replay.
    virtual void doPlay(int myType) = 0;
    int myType = 0;
};

/// Builds the playback into `parent` (the overlay group) and returns it. In skip mode the whole stream runs during
/// `doPlay` and only the result page shows.
Ref<PlaybackView> createPlaybackView(AllianceFightViewModel& model, bool isSkip, Group& parent);

}  // namespace tavorin::allianceFight
