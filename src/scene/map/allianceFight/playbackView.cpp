#include "scene/map/allianceFight/playbackView.h"

namespace tavorin::allianceFight {

namespace {

class Playback final : public PlaybackView {
public:
    void doPlay(int type) override { myType = type; }
};

}  // namespace

Ref<PlaybackView> createPlaybackView(AllianceFightViewModel&, bool, Group& parent) {
    return parent.add(Ref<PlaybackView>(make<Playback>()));
}

}  // namespace tavorin::allianceFight
