/*
 * Shows a rank celebration in timed steps on a dark layer: the title is stamped, the plate and its
 * band follow, then the caption, awards and particles. Only after the last of these does the layer
 * get its tap handler, which stops the music, removes the celebration and runs `onClosed`.
 * `showRankCelebration` hands that last step to `addPlate` as an action, so the plate need not
 * know how closing works.
 */
#include "engine/display/stage.h"
#include "engine/loop/timers.h"
#include "gamelib/celebrations.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "tools/animations.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr AwardGridOptions gridLook{.perRow = 5, .pitch = {125, 122}, .glow = false, .iconScale = 0.9};

/// The plate, its band, the caption and the awards, once the title has landed.
void addPlate(Group& celebration, const RankCelebrationOptions& options, Action shown) {
    // Without awards the plate still has the height of one row.
    const int rows = std::max(1, AwardGrid::rowsFor(static_cast<int>(options.awards.size()), gridLook.perRow));
    // 122 is the vertical pitch of `gridLook`, and the two have to change together. Two rows give
    // 200 + 244 = 444, so the plate reaches from 420 to 864.
    const double height = 200 + 122.0 * rows;
    constexpr double top = 420;
    celebration.add(ui::newSprite9Image("assets/image/bg/bg57.png", {690, height}, 40),
                    {screen::center.x, top + height / 2});
    const auto band = celebration.add(newImage("assets/image/box/box18.png"), {screen::center.x, top + 60});
    animations::slideIn(
        *band,
        {.time = 300ms,
         .onComplete = {
             celebration, [&celebration, options, shown, top] {
                 celebration.add(newText(options.caption, {.size = 26}), {screen::center.x, top + 60}, anchor::center);
                 celebration.add(createAwardGrid(options.awards, gridLook), {screen::center.x, top + 110}, anchor::top);
                 celebration.add(particleLoader::newEmitter("assets/particle/4.json"), {screen::center.x, top - 40});
                 // Last, so that a tap cannot close the celebration before the awards are there.
                 shown();
             }}});
}

}  // namespace

Ref<Group> showRankCelebration(const RankCelebrationOptions& options) {
    const auto celebration = stage().add(newGroup());
    const auto shade = celebration->add(ui::newMaskLayer(0.7));
    const auto music = gMusic().playEffect("up_bgm");
    const auto title = celebration->add(newImage("assets/image/title/title50.png"), {screen::center.x, 380});

    // Touches are swallowed until everything is shown; then one that ends on the layer closes it.
    const Action allowClosing{*celebration, [celebration = celebration.get(), shade = shade.get(), music, options] {
                                  // `options` is captured by copy here and in the steps below:
                                  // they run long after the call has returned, when the caller's
                                  // object may be gone.
                                  shade->onTap({*celebration, [celebration, music, options] {
                                                    gMusic().stopChannel(music);
                                                    after(100ms, {*celebration, [celebration, options] {
                                                                      // Removed before `onClosed`, so whatever the caller
                                                                      // shows next does not share the stage with it.
                                                                      celebration->remove();
                                                                      options.onClosed();
                                                                  }});
                                                }});
                              }};
    // The stamp takes 800 ms and the pause 200, so the plate comes after one second and closing is
    // possible about 300 ms later, when the band has slid in.
    animations::seal(
        *title,
        {.time = 800ms,
         .onComplete = {*celebration, [celebration = celebration.get(), options, allowClosing] {
                            after(200ms, {*celebration, [=] { addPlate(*celebration, options, allowClosing); }});
                        }}});
    return celebration;
}

}  // namespace tavorin::gUI
