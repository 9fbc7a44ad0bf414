/*
 * Shows won awards in timed steps: the title is stamped in, then the plate appears with its banner
 * sliding in, and only then come the line, the grid and the particles. Each step starts from the
 * end of the one before, and the last sets the flag that lets a touch close the popup. The plate's
 * height is fixed at the start from the number of awards, so the later steps place their parts
 * from the same figure.
 */
#include "gamelib/gUI/awardPopup.h"

#include "engine/display/stage.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr double plateWidth = 690;
constexpr double plateBase = 200;
constexpr double rowHeight = 122;
constexpr Point titlePlace{375, 400};

class AwardPopup final : public Group {
public:
    explicit AwardPopup(const AwardPopupOptions& options) : options_(options) {
        const auto shade = add(ui::newMaskLayer(0.7));
        channel_ = gMusic().playEffect("up_bgm");
        const int rows = AwardGrid::rowsFor(static_cast<int>(options.awards.size()));
        const double height = plateBase + rows * rowHeight;
        // The plate's top stays at 460 whatever its height. Seven awards make two rows and a
        // height of 200 + 2 * 122 = 444, which puts the middle at 460 + 222 = 682.
        plate_ = add(newGroup(), {screen::center.x, titlePlace.y + 60 + height / 2});
        plate_->isVisible = false;
        plate_->add(ui::newSprite9Image(options.plate, {plateWidth, height}, 20));
        banner_ = plate_->add(newImage(options.banner, options.bannerSize), {0, -height / 2 + 40});
        const auto title = add(newImage("assets/image/title/title50.png"), titlePlace);
        animations::seal(
            *title, {.time = 800ms, .onComplete = {*this, [this, height] {
                                                       after(200ms, {*this, [this, height] { showPlate(height); }});
                                                   }}});
        gFunc::touchRelease(*shade, {*this, [this] { close(); }});
    }

private:
    void showPlate(double height) {
        plate_->isVisible = true;
        animations::slideIn(
            *banner_, {.time = 300ms,
                       .onComplete = {*this, [this, height] {
                                          plate_->add(newText(options_.line, {.size = 26, .color = options_.lineColor}),
                                                      {0, -height / 2 + 40}, anchor::center);
                                          // The row pitch must be the `rowHeight` that sized the
                                          // plate, or the rows would drift away from its lower
                                          // edge.
                                          plate_->add(createAwardGrid(options_.awards, {.pitch = {122, rowHeight},
                                                                                        .glow = false,
                                                                                        .iconScale = 0.9,
                                                                                        .isTappable = false}),
                                                      {0, -height / 2 + 90});
                                          plate_->add(particleLoader::newEmitter("assets/particle/4.json"));
                                          isReady_ = true;
                                      }}});
    }

    void close() {
        // The closing flag also covers the 100ms wait below, so a second touch cannot run
        // `onClosed` twice.
        if ((!isReady_ && !options_.closesEarly) || isClosing_) return;
        isClosing_ = true;
        gMusic().stopChannel(channel_);
        after(100ms, {*this, [this] {
                          // Copied out first because `remove()` may release this popup and its
                          // options with it. The callback then runs with the popup already gone.
                          const Action closed = options_.onClosed;
                          remove();
                          closed();
                      }});
    }

    AwardPopupOptions options_;
    Ref<Group> plate_;
    Ref<Node> banner_;
    std::optional<int> channel_;
    bool isReady_ = false;
    bool isClosing_ = false;
};

}  // namespace

Ref<Group> showAwardPopup(const AwardPopupOptions& options) {
    // The caller still gets a group, but one that is not on the stage, and `onClosed` does not run
    // for it.
    if (options.awards.empty() && !options.showsEmpty) return newGroup();
    return stage().add(make<AwardPopup>(options));
}

}  // namespace tavorin::gUI
