/*
 * Builds two alliance popups on one shared frame: a dimmed full-screen shade, a centred body made
 * on first use, and a close that a release on the shade starts. Each builder fills the body, sets
 * its entry animation going and returns the group for the caller to show. Closing pops the body
 * out first, and only then removes the group and runs the callback.
 */
#include "scene/map/alliance/allianceCelebrations.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/roleReport.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr double dimAlpha = 0.5;

/// A group that pops itself out and away at a release anywhere on it.
class TapToClose final : public Group {
public:
    explicit TapToClose(Action onClosed) : onClosed_(std::move(onClosed)) {
        shade_ = add(newRect(screen::size, gColor::black), screen::center);
        shade_->alpha = dimAlpha;
        gFunc::touchRelease(*shade_, {*this, [this] { close(); }});
    }

    Group& body() {
        if (!body_) body_ = add(newGroup(), screen::center);
        return *body_;
    }

    // Keeps the channel for close(); until this is called the optional is empty, and close()
    // passes it on as it stands.
    void stopOnClose(std::optional<int> channel) { channel_ = channel; }

private:
    void close() {
        // A second release during the pop-out would otherwise start it again and run the callback
        // twice.
        if (isClosing_) return;
        isClosing_ = true;
        gMusic().stopChannel(channel_);
        animations::popOut(body(), {.onComplete = {*this, [this] {
                                                       // Copied to a local because remove() may drop the
                                                       // last reference to this group, and the member would
                                                       // go with it.
                                                       const Action closed = onClosed_;
                                                       remove();
                                                       closed();
                                                   }}});
    }

    Action onClosed_;
    Ref<Node> shade_;
    Ref<Group> body_;
    std::optional<int> channel_;
    bool isClosing_ = false;
};

std::string celebrationPicture(Celebration type) {
    static constexpr int pictures[] = {7, 8, 13, 14};
    // The type's number counts from 1 and must lie within 1 to 4: 1 picks tip7.png, 3 picks
    // tip13.png.
    return fmt::format("assets/image/scene/alliance/tip/tip{}.png", pictures[static_cast<int>(type) - 1]);
}

}  // namespace

Ref<Group> newJoinedPopup(const std::string& allianceName) {
    auto popup = make<TapToClose>(Action{});
    Group& body = popup->body();
    body.add(newImage("assets/image/scene/alliance/other/joinedPlate.png"));
    const layout::Nodes line{body.add(newText("恭喜大人成功加入聯盟", {.size = 30})),
                             body.add(newText(allianceName, {.size = 30, .color = gColor::green}))};
    layout::centerInX(0, line, 8);
    animations::popIn(body);
    submitExtraData(RoleReport::allianceJoined);
    return popup;
}

Ref<Group> newCelebrationPopup(Celebration type, Action onComplete) {
    auto popup = make<TapToClose>(std::move(onComplete));
    Group& body = popup->body();
    body.isVisible = false;
    popup->alpha = 0;
    // The body stays hidden while the popup fades in for 200 ms, then pops in together with its
    // sound. The lambda holds a plain pointer, so the pending tween does not own the popup that it
    // animates.
    tween::to(*popup, {.alpha = 1, .time = 200ms, .onComplete = {body, [&body, popup = popup.get()] {
                                                                     body.isVisible = true;
                                                                     animations::popIn(body);
                                                                     popup->stopOnClose(gMusic().playEffect("up_bgm"));
                                                                 }}});
    animations::circle(*body.add(newImage("assets/image/scene/alliance/other/glow.png")), 6000ms);
    body.add(particleLoader::newEmitter("assets/particle/12_1.json"));
    animations::breathingScale(*body.add(newImage(celebrationPicture(type))), {.hideScale = 0.95});
    // Founding also counts as joining, so it sends the report that newJoinedPopup() sends; the
    // other celebrations send none.
    if (type == Celebration::founded) submitExtraData(RoleReport::allianceJoined);
    return popup;
}

}  // namespace tavorin::alliance
