/*
 * Presents an encounter in stages: the wife fades in, her speech bubble pops up, the gains float
 * upwards, and then a tap closes the screen. Each stage is started by the one before it, through a
 * completion callback or a delay. The caller's action and a possible birth notice wait until the
 * close.
 */
#include "scene/home/wife/favourResult.h"

#include <algorithm>

#include "data/serverData.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/gainTip.h"
#include "model/userModel.h"
#include "scene/home/wife/birthNotice.h"
#include "scene/home/wife/wifeCard.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::wives {
namespace {

constexpr Point namePlace{90, 880};

class FavourResult final : public Group {
public:
    // The encounter is copied because the later stages read it after the constructor has returned.
    FavourResult(const Encounter& encounter, Action onClosed) : encounter_(encounter), onClosed_(std::move(onClosed)) {
        cover_ = add(ui::newMaskLayer(0.7));
        voice_ = wifeFigure::playSound(encounter.wifeID);
        addBackdrop();
        tween::from(*add(newFigure()), {.alpha = 0, .time = 1000ms, .onComplete = {*this, [this] { speak(); }}});
    }

private:
    void addBackdrop() {
        for (const auto& picture :
             {add(newImage("assets/image/bg/bg181.jpg", screen::size), screen::center),
              add(newImage("assets/image/bg/bg125.png"), {0, 0}, anchor::topLeft),
              add(newImage("assets/image/bg/bg58.png"), {0, screen::height}, anchor::bottomLeft)}) {
            animations::imageBlur(*picture);
        }
        const auto dusk = add(newRect(screen::size, Color::grey(0)), screen::center);
        dusk->alpha = 0;
        tween::to(*dusk, {.alpha = 0.5, .time = 1000ms});
    }

    Ref<Group> newFigure() const {
        auto figure = newGroup();
        const auto stand = [&](const Ref<Image>& body) {
            body->setScale(1.15);
            return figure->add(body, {screen::center.x, screen::height}, anchor::bottom);
        };
        const auto body = stand(wifeFigure::createFullBody(encounter_.wifeID));
        // With the setting on, two bodies stand in the same spot and cross-fade. The same options
        // serve both: `from` brings the second up from alpha 0 while `to` takes the first down to
        // it, between 1000 and 2500 ms.
        if (userModel().data.isOpenStrip) {
            const TweenOptions fade{.alpha = 0, .time = 1500ms, .delay = 1000ms};
            tween::from(*stand(wifeFigure::createFullStripBody(encounter_.wifeID)), fade);
            tween::to(*body, fade);
        }
        figure->add(newNamePlate(encounter_.wifeID), namePlace);
        return figure;
    }

    void speak() {
        const auto bubble = add(newGroup(), {screen::center.x, 120});
        bubble->add(ui::newSprite9Image("assets/image/image9/image85.png", {400, 160}, 24));
        bubble->add(newImage("assets/image/wives/bubbleTail.png"), {0, 74}, anchor::top);
        bubble->add(newText(WifeModel::getSpaeckText(encounter_.wifeID),
                            {.size = 26, .color = Color::of(0x4f000e), .width = 360}));
        animations::popIn(*bubble, {.onComplete = {*this, [this] { showGains(); }}});
    }

    // A miracle splits the experience into equal shares, so that the tips add up to the total.
    // With 300 and three repeats, tips of 100 rise at 0, 200 and 400 ms. Favour is optional and is
    // shown whole.
    void showGains() {
        const int shares = encounter_.isMiracle ? gUI::miracleRepeats(gUI::Miracle::wives) : 1;
        for (int share = 0; share < shares; ++share) {
            floatUp("assets/image/tip/tip84.png", encounter_.exp / shares, share * 200ms);
        }
        if (encounter_.favor) floatUp("assets/image/tip/tip112.png", *encounter_.favor, 500ms);
        // The cover takes taps only from here on, so an early tap cannot skip the figure or the
        // speech.
        after(100ms, {*this, [this] { cover_->onTap({*this, [this] { close(); }}); }});
    }

    // The tip is created when the delay ends, not before, so nothing waits on the screen in the
    // meantime.
    void floatUp(const char* label, double gain, Milliseconds delay) {
        after(delay,
              {*this, [this, label, gain] {
                   animations::upToDisappera(*add(gUI::createGainTip(label, gain), {screen::center.x, namePlace.y}));
               }});
    }

    void close() {
        // Copied to the stack, so that the call after remove() does not depend on a member of this
        // node.
        const Action onClosed = onClosed_;
        gMusic().stopChannel(voice_);
        gMusic().playEffect("button");
        remove();
        onClosed();
    }

    Encounter encounter_;
    Action onClosed_;
    Ref<Node> cover_;
    std::optional<int> voice_;
};

}  // namespace

Ref<Node> showFavourResult(Group& screen, const Encounter& encounter, Action onComplete) {
    // Bound to the screen rather than to the result, which has already been removed when this
    // runs. The birth is captured by value, and its notice is added after onComplete() has done
    // its work.
    const Action closed{screen, [&screen, onComplete, birth = encounter.birth] {
                            onComplete();
                            if (birth) showBirthNotice(screen, *birth);
                        }};
    screen.add(make<FavourResult>(encounter, closed));
    // Added after the result, so the banner lies above it.
    return encounter.isMiracle ? screen.add(gUI::miracle(gUI::Miracle::wives)) : nullptr;
}

}  // namespace tavorin::wives
