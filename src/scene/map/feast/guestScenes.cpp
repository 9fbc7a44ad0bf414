/*
 * Plays the short scenes around visiting a feast: the host's thanks with the awards, the shaking
 * seat, the walk to the house and the notice that the player's own feast is ready. The first three
 * take a done action and run on timers and tweens, so they return long before done is called. They
 * remove what they added to the parent themselves. The notice has no done; it is returned to the
 * caller and closes on a tap.
 */
#include "scene/map/feast/guestScenes.h"

#include <fmt/format.h>

#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Milliseconds fadeTime = 500ms;
constexpr Milliseconds awardsStart = 1100ms;
constexpr Milliseconds awardPitch = 400ms;
constexpr double swing = 5;
constexpr int swings = 11;

// One swing goes left, then right, and starts the next from its end, with counted as the number
// already finished. The eleventh calls done, after 11 * 100 = 1100 ms. The seat is left at home +
// swing, so the caller has to put it back.
void swingOnce(Node& seat, double home, int counted, Action done) {
    const auto back = [&seat, home, counted, done] {
        if (counted + 1 >= swings) return done();
        swingOnce(seat, home, counted + 1, done);
    };
    tween::chain(seat,
                 {{.x = home - swing, .time = 50ms}, {.x = home + swing, .time = 50ms, .onComplete = {seat, back}}});
}

}  // namespace

void showThanks(Group& parent, const ThanksOptions& options, Action done) {
    const auto screenGroup = parent.add(newGroup());
    const auto shade = screenGroup->add(ui::newMaskLayer(0.9));

    const auto host = screenGroup->add(newGroup(), screen::center + Point(0, 160));
    // Its crown clear of the bubble's tail.
    const auto figure = host->add(newGroup(), {0, 50});
    figure->add(playerFigure::createBody(options.look))->setScale(1.8);
    figure->setMask("assets/image/other/mask2.jpg").y = 60;
    host->add(newImage("assets/image/bg/bg16.png"), {0, 380})->setScale(1.5);
    host->add(newText(options.name, {.size = 40, .color = gColor::lightWhite}), {0, 380});

    const auto bubble = screenGroup->add(newGroup(), {screen::center.x, 200});
    bubble->add(ui::newSprite9Image("assets/image/image9/image3.png", {600, 170}));
    bubble->add(newImage("assets/image/chat/chat1_image9_iamge3.png"), {0, 100});
    bubble->add(newText("多謝大人來捧場，一點小禮不成敬意。", {.size = 26, .color = gColor::black, .width = 540}));

    const auto box = screenGroup->add(newImage("assets/image/other/box3.png"), screen::center);
    const Ref<Node> parts[] = {host, bubble, box};
    for (std::size_t index = 0; index < std::size(parts); ++index) {
        parts[index]->alpha = 0;
        // Host, bubble and box start one after another, at 0, 500 and 1000 ms.
        tween::to(*parts[index], {.alpha = 1, .time = fadeTime, .delay = fadeTime * static_cast<int>(index)});
    }

    const int count = static_cast<int>(options.tAward.size());
    // Shared by the effects and the close handler, which all run after this function has returned.
    auto risen = std::make_shared<int>(0);
    for (int index = 0; index < count; ++index) {
        const auto rise = [screenGroup, award = options.tAward[index], risen] {
            gMusic().playEffect("get1");
            const auto effect = screenGroup->add(gUI::createAwardEffect(award), screen::center);
            animations::upToDisappera(*effect, {.y = 150, .onComplete = {*screenGroup, [risen] { ++*risen; }}});
        };
        // Awards rise 400 ms apart: at 1100, 1500 and 1900 ms for three of them.
        after(awardsStart + awardPitch * index, {*screenGroup, rise});
    }
    const auto close = [screenGroup, risen, count, done] {
        // A tap has no effect until the last award has finished rising. Without awards the count
        // is 0 and the first tap closes.
        if (*risen < count) return;
        screenGroup->remove();
        done();
    };
    // The shade gets its tap handler only after the last award has started, at 1100 + 400 * 3 =
    // 2300 ms for three. Together with the count above, this keeps the scene from closing with
    // awards still under way.
    after(awardsStart + awardPitch * count, {*screenGroup, [shade, close] {
                                                 shade->onTap(gUI::withClick({*shade, close}));
                                             }});
}

// The seat is held by reference through the whole shake, so it must outlive it. The mask stays
// until the end, and done runs once the seat is back at its old x and the mask is gone.
void shakeSeat(Group& parent, Node& seat, Action done) {
    const auto mask = parent.add(ui::newMaskLayer(0.01));
    const double home = seat.x;
    const Action finish{*mask, [mask, &seat, home, done] {
                            seat.x = home;
                            mask->remove();
                            done();
                        }};
    swingOnce(seat, home, 0, finish);
}

void playJoinWalk(Group& parent, const std::string& hostName, Action done) {
    gMusic().playEffect("joinFeast");
    const auto walk = parent.add(newGroup());
    walk->add(ui::newMaskLayer(0.01));
    walk->add(newImage("assets/image/bg/bg212.jpg"), screen::center)->setSize({screen::width, screen::height});
    walk->add(newImage("assets/image/box/box105.png"), screen::center);
    walk->add(ui::newMultiText({.texts = {"前往", {hostName, gColor::hex("27a50a")}, "的宴會中..."},
                                .size = 26,
                                .width = 440,
                                .defaultColor = gColor::black}),
              screen::center + Point(-220, -16));
    walk->alpha = 0;
    tween::to(*walk, {.alpha = 1, .time = 800ms});
    // The walk is still opaque when done runs, and the fade starts after it. It has faded in by
    // 800 ms, calls done at 2000 and is removed at about 2800.
    after(2000ms, {*walk, [walk, done] {
                       done();
                       tween::to(*walk, {.alpha = 0, .time = 800ms, .onComplete = {*walk, [walk] { walk->remove(); }}});
                   }});
}

Ref<Group> showReadyNotice(Group& parent, int feastType) {
    gMusic().playEffect("miracle");
    const auto notice = parent.add(make<gUI::Popup>(0.5));
    const auto box = notice->panel().add(newGroup(), screen::center);
    box->add(newRect({screen::width, screen::height}), {0, 0})->alpha = 0;
    box->add(newImage("assets/image/box/box104.png"));
    box->add(newImage("assets/image/tip/tip145.png"), {0, -140});
    // Any type other than 2 is named as the family feast.
    const std::string name = feastType == 2 ? "官宴" : "家宴";
    box->add(newText(fmt::format("    老爺，【{}】已經準備就緒，快快邀請親朋好友通過編號前來赴宴吧~", name),
                     {.size = 26, .color = gColor::yellow, .width = 550}),
             {0, -15});
    box->add(gUI::createLabelledValue("玩家編號：", std::to_string(userModel().data.userID), gColor::green,
                                      gColor::lightWhite, 28),
             {0, 75}, anchor::center);
    const auto close = [notice] { notice->remove(); };
    // Shade and box share one handler, so a tap on either closes the notice. A caller that keeps
    // the returned reference may thus hold a notice already removed.
    notice->shade().onTap({*notice, close});
    box->onTap({*notice, close});
    notice->popIn();
    return notice;
}

}  // namespace tavorin::feast
