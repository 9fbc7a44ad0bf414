/*
 * Runs a door through one round trip. A press hands `open` to `beforeListener`, and once the
 * leaves have parted `close` goes to `onComplete`, so the owner decides when they part and when
 * they meet again. The button is hidden from the opening until the leaves are back. A locked door
 * answers a press with a toast and goes no further.
 */
#include "scene/map/rank/rankDoor.h"

#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::rank {
namespace {

constexpr double meetingLine = 8;
constexpr double openReach = 300;
constexpr Milliseconds slideTime = 700ms;

}  // namespace

RankDoor::RankDoor(const Options& options) : options_(options) {
    const auto frame = add(newImage("assets/image/button/bg.png"));
    add(newImage("assets/image/bg/bg241.png"));
    const auto opening = add(newContainer({665, 364}));
    leftLeaf_ = opening->add(newImage(options.dodrPath_L), {meetingLine, 0}, anchor::right);
    rightLeaf_ = opening->add(newImage(options.dodrPath_R), {meetingLine, 0}, anchor::left);
    add(newImage("assets/image/button/shade.png"));
    button_ = add(ui::newButton({.image = options.btnPath, .onRelease = gUI::withClick({*this, [this] { press(); }})}),
                  {meetingLine, 0});
    if (options.isLocked) {
        for (const Ref<Node>& part : {Ref<Node>(frame), leftLeaf_, rightLeaf_, button_}) part->setGray();
    }
}

void RankDoor::press() {
    if (options_.isLocked) {
        gUI::toast("請等待官方開啟");
        return;
    }
    // Nothing moves yet. If the callee does not run the action, the door stays shut with its
    // button in place.
    options_.beforeListener({*this, [this] { open(); }});
}

void RankDoor::open() {
    button_->isVisible = false;
    // The capture adds the mask to the parent before the slide starts, so it covers the door's
    // siblings too. The door must have a parent by now.
    slideLeaves(-openReach, openReach, {*this, [this, blocker = parent()->add(ui::newMaskLayer())] {
                                            blocker->remove();
                                            options_.onComplete({*this, [this] { close(); }});
                                        }});
}

void RankDoor::close() {
    slideLeaves(meetingLine, meetingLine, {*this, [this] {
                                               button_->isVisible = true;
                                               animations::seal(*button_);
                                           }});
}

void RankDoor::slideLeaves(double leftTo, double rightTo, Action done) {
    tween::to(*leftLeaf_, {.x = leftTo, .time = slideTime});
    // Both tweens last `slideTime`, so `done` hangs on one of them and runs once.
    tween::to(*rightLeaf_, {.x = rightTo, .time = slideTime, .onComplete = std::move(done)});
}

}  // namespace tavorin::rank
