/*
 * Sets up the feast screen: music, mask, the scene shared by its parts, then the hall. The scene
 * must be emplaced before createMainView, which dereferences it; refOpenFeast passes from the
 * scene to the hall and does nothing while there is none.
 */
#include "gamelib/gMusic.h"
#include "gamelib/navigation.h"
#include "scene/map/feast/feastHall.h"
#include "ui/module/maskLayer.h"

namespace tavorin::feast {

SignedScore signedScore(Amount score, bool zeroIsRed) {
    // Only zero depends on the flag: "+0" in green by default, "0" in red with zeroIsRed.
    const bool isGood = zeroIsRed ? score > 0 : score >= 0;
    return {isGood ? fmt::format("+{}", score) : std::to_string(score), isGood ? gColor::green : gColor::red};
}

namespace {

class FeastView final : public View<FeastViewModel> {
    void create() override {
        gMusic().rePlayBGM("feast");
        add(ui::newMaskLayer());
        scene_.emplace(
            FeastScene{.model = *model_, .view = *this, .refOpenFeast = {*this, [this] { refOpenFeast(); }}});
        createMainView();
    }

    /// The hall, and every screen over it, lie in the scene's view.
    void createMainView() { hall_ = add(make<FeastHall>(*scene_)); }

    void refOpenFeast() {
        if (hall_) hall_->refOpenFeast();
    }

    std::optional<FeastScene> scene_;
    Ref<FeastHall> hall_;
};

const SceneEntry<FeastView> entry{"map.feastView"};

}  // namespace
}  // namespace tavorin::feast
