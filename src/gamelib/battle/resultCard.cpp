/*
 * Shows a won or lost band over a shade. The constructor picks default pictures by isWin and
 * builds the band, setBandHeight keeps the band and the body in step, and show plays the sound and
 * pops in. hush stops the channel that show stored, so it belongs after show.
 */
#include "gamelib/battle/resultCard.h"

#include "gamelib/gMusic.h"
#include "tools/particleLoader.h"
#include "ui/module/sprite9Image.h"

namespace tavorin {

ResultCard::ResultCard(const Options& options)
    : Popup(options.shade), options_(options), body_(panel().add(newGroup())) {
    if (options.background.empty())
        options_.background = options.isWin ? "assets/image/bg/bg57.png" : "assets/image/bg/bg56.png";
    if (options.title.empty())
        options_.title = options.isWin ? "assets/image/tip/tip25.png" : "assets/image/tip/tip24.png";

    // The height of 0 stands only until setBandHeight below, which also places body_.
    band_ = body_->add(ui::newSprite9Image(options_.background, {screen::width, 0}, 20), {}, anchor::top);
    if (!options.particles.empty()) body_->add(particleLoader::newEmitter(options.particles), {0, -30});
    title_ = body_->add(newImage(options_.title));
    setBandHeight(options.height);
}

void ResultCard::setBandHeight(double height) {
    band_->setHeight(height);
    // Half the height lies above y, so the middle stays put: growing from 220 to 300 moves the top
    // edge from y - 110 to y - 150.
    body_->setPosition({screen::center.x, options_.y - height / 2});
}

void ResultCard::show(Action onTap) {
    fanfare_ = gMusic().playEffect(options_.isWin ? "fight_success" : "fight_fail");
    popIn({*this, [this, onTap] { shade().onTap(onTap); }});
}

void ResultCard::hush() const {
    gMusic().stopChannel(fanfare_);
}

}  // namespace tavorin
