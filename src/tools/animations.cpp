/*
 * Turns short option structs into tweens: each preset sets the object's starting look, computes
 * its targets and hands the steps to the engine, so it returns before the movement is over and the
 * rest happens in callbacks. Pops share pop(), slides share Slide, and a text count is a value
 * count with its own onChange. Targets are mostly absolute values taken from the object at the
 * time of the call, so an object should be at rest, in its proper place and scale, when a preset
 * starts.
 */
#include "tools/animations.h"

#include "engine/core/json.h"
#include "engine/display/stage.h"
#include "engine/loop/timers.h"
#include "ui/module/maskLayer.h"

namespace tavorin::animations {
namespace {

// The short leg of a slide: back from the overshoot on the way in, out to it on the way out.
constexpr Milliseconds settleTime = 70ms;
// The leg of a pop between full size and 1.1 is shorter by this much, so the default 100 ms gives
// a pop of 100 + 70 = 170 ms. `time` has to be longer than this.
constexpr Milliseconds popLead = 30ms;

/// Runs the two steps of a pop, with touches blocked until it is over in whatever way.
void pop(Node& object, TweenOptions first, TweenOptions second, PopOptions options) {
    const auto blocker = ui::newMaskLayer();
    // With noMask the layer is still made, so the callbacks below need no second form.
    if (!options.noMask) stage().add(blocker);
    first.tag = second.tag = popTag;
    // Either step may be the one that is cancelled, so both carry the callback. It captures a
    // plain pointer, so the closure holds no reference to the layer that owns it.
    first.onCancel = second.onCancel = {*blocker, [blocker = blocker.get()] { blocker->remove(); }};
    // Not owned by the object: the pop ends, and unblocks, even when the object is removed on the way.
    second.onComplete = {Tweens::instance(), [unblock = first.onCancel, done = std::move(options.onComplete)] {
                             // Unblocking comes first, so `done` runs with this pop's layer gone
                             // and may start another pop with its own.
                             unblock();
                             done();
                         }};
    // The steps are moved only now, because the completion callback above copies first.onCancel.
    tween::chain(object, {std::move(first), std::move(second)});
}

/// One coordinate of a slide: where it rests, where it overshoots to, and the edge of the screen.
struct Slide {
    // Takes the object's present coordinate as the resting place, so it must be built before the
    // object is moved.
    Slide(const Node& object, Side side)
        : isHorizontal(side == Side::left || side == Side::right), rest(isHorizontal ? object.x : object.y) {
        const bool isNear = side == Side::left || side == Side::up;
        // The overshoot is a tenth of the coordinate, away from the edge in use: resting at 200, a
        // slide from the left goes to 220 and one from the right to 180. At 0 there is none.
        overshoot = rest * (isNear ? 1.1 : 0.9);
        edge = isNear ? 0 : isHorizontal ? screen::width : screen::height;
    }

    // Sets the coordinate of the slide's own axis and leaves the other unset, so the tween doesn't
    // touch it.
    TweenOptions to(double coordinate, TweenOptions options) const {
        (isHorizontal ? options.x : options.y) = coordinate;
        return options;
    }

    bool isHorizontal;
    double rest;
    double overshoot;
    double edge;
};

}  // namespace

// Grows to 1.1 and settles at 1, whatever scale the object had before the call.
void popIn(Node& object, PopOptions options) {
    object.alpha = 0;
    object.setScale(0.01);
    pop(object, {.scale = 1.1, .alpha = 1, .time = options.time}, {.scale = 1, .time = options.time - popLead},
        options);
}

void popOut(Node& object, PopOptions options) {
    // Touches are blocked on the way out even if the caller asked for noMask.
    options.noMask = false;
    pop(object, {.scale = 1.1, .alpha = 1, .time = options.time - popLead}, {.scale = 0.01, .time = options.time},
        options);
}

void slideIn(Node& object, SlideOptions options) {
    const Slide slide(object, options.side);
    (slide.isHorizontal ? object.x : object.y) = slide.edge;
    object.alpha = 0.01;
    // The fade is a tween of its own beside the slide, and `onComplete` waits for the slide's last
    // step.
    tween::to(object, {.alpha = 1, .time = 50ms});
    tween::chain(object, {slide.to(slide.overshoot, {.time = options.time}),
                          slide.to(slide.rest, {.time = settleTime, .onComplete = options.onComplete})});
}

// Leaves the object at the edge with alpha 0.01. Put it back in its place before the next slideIn,
// which would otherwise take the edge for its resting place.
void slideOut(Node& object, SlideOptions options) {
    const Slide slide(object, options.side);
    tween::chain(object, {slide.to(slide.overshoot, {.time = settleTime}),
                          slide.to(slide.edge, {.alpha = 0.01, .time = 100ms, .onComplete = options.onComplete})});
}

Tween changeValue(Node& owner, CountOptions options) {
    // Copies the options, so moving onComplete out below doesn't disturb it. From 10 to 20, a
    // `way` of 0.5 reports 15.
    const auto count = [options](double way) { options.onChange(std::lerp(options.fromValue, options.toValue, way)); };
    return tween::to(owner, {.time = options.time,
                             .ease = options.transition,
                             .onUpdate = {owner, count},
                             // The count lives with its owner: removed halfway, it never completes.
                             .onComplete = {owner, [done = std::move(options.onComplete)] { done(); }}});
}

Tween changeTextValue(Text& text, CountOptions options) {
    // Both fromValue and onChange are overwritten here, whatever the caller put in them.
    options.fromValue = Json(text.text()).asNumber();
    options.onChange = {text, [&text](double value) { text.setText(Json(std::floor(value)).asText()); }};
    return changeValue(text, std::move(options));
}

void seal(Node& object, SealOptions options) {
    // The sound belongs to the landing, not the start. Without a Sounds module the stamp is
    // silent, but `done` still runs.
    const Action land{object, [done = options.onComplete] {
                          if (Sounds::exists()) Sounds::instance().playEffect("seal");
                          done();
                      }};
    // Runs from these values to the present ones, so the object must already have its final scale
    // and alpha.
    tween::from(object, {.xScale = object.xScale * 5,
                         .yScale = object.yScale * 5,
                         .alpha = 0,
                         .time = options.time,
                         .ease = easing::inQuart,
                         .onComplete = land});
}

void sealEffect(Group& group, const Node& object, SealEffectOptions options) {
    // The two objects may have different parents, so the position goes through content coordinates
    // into those of `group`.
    const Point origin = object.parent() ? object.parent()->localToContent(object.position()) : object.position();
    const auto stamp = group.add(newImage(options.path), group.contentToLocal(origin));
    // The scale must be set before seal(), which lands on it: at 0.5 the stamp starts at 2.5 and
    // ends at 0.5.
    stamp->xScale = object.xScale;
    stamp->yScale = object.yScale;
    seal(*stamp, {.onComplete = {*stamp, [stamp, listener = options.onListener] {
                                     listener();
                                     stamp->remove();
                                 }}});
}

void breathingAlpha(Node& object, BreathingAlphaOptions options) {
    tween::chain(
        object,
        {{.alpha = options.hideAlpha, .time = options.time}, {.alpha = options.showAlpha, .time = options.time}},
        endless);
}

void breathingScale(Node& object, BreathingScaleOptions options) {
    tween::chain(
        object,
        {{.scale = options.hideScale, .time = options.time}, {.scale = options.showScale, .time = options.time}},
        endless);
}

void circle(Node& object, Milliseconds time) {
    // Each round aims at the same absolute angle. From 30 it turns to 390 and is set back to 30;
    // without that the second round would have no way left to go.
    const Action rewind{object, [&object, start = object.rotation] { object.rotation = start; }};
    tween::chain(object, {{.rotation = object.rotation + 360, .time = time, .onComplete = rewind}}, endless);
}

void upDownAction(Node& object, Milliseconds time) {
    // Both targets are fixed now: from 100 it swings between 105 and 95.
    tween::chain(object, {{.y = object.y + 5, .time = time}, {.y = object.y - 5, .time = time}}, endless);
}

void destroyAction(Node& object) {
    tween::chain(object, {{.x = object.x - 5, .time = 50ms}, {.x = object.x + 5, .time = 50ms}}, endless);
}

// Takes 100 + 900 + 100 ms by default. To use the object again, restore its y and isVisible as
// well as its alpha.
void upToDisappera(Node& object, RiseOptions options) {
    const Action hide{object, [&object, done = options.onComplete] {
                          object.isVisible = false;
                          done();
                      }};
    object.alpha = 0;
    tween::chain(object, {{.alpha = 1, .time = 100ms},
                          {.y = object.y - options.y, .time = options.time},
                          {.alpha = 0, .time = 100ms, .onComplete = hide}});
}

void zoomObject(Node& object, ZoomOptions options) {
    tween::chain(object, {{.scale = options.bigScale, .time = options.time},
                          {.scale = options.littleScale, .time = options.time, .onComplete = options.onComplete}});
}

void imageBlur(Image& image, BlurOptions options) {
    tween::to(image, {.time = options.time,
                      .onUpdate = {image, [&image, options](double way) { image.setBlur(options.blurSize, way); }}});
}

void fightAminitions(Node& myObj, Node& enemyObj, StrikeOptions options) {
    const Point target = options.iViewID == 0 ? Point(0, -450) : Point(375, 550);
    // Holds a reference to the enemy, so it still exists at the hit, and reads its y only then, so
    // the jolt starts from where it stands at that moment.
    const Action hit{myObj, [&myObj, enemy = Ref(&enemyObj), options] {
                         myObj.isVisible = false;
                         options.listener();
                         tween::chain(*enemy, {{.y = enemy->y - 50, .time = 100ms}, {.y = enemy->y, .time = 100ms}});
                     }};
    // All scales derive from the one at the call: 1 grows to 1.1, then shrinks to 0.6 in the
    // strike. The hit comes after 500 + 300 + 120 = 920 ms.
    tween::chain(myObj, {{.xScale = myObj.xScale + 0.1, .yScale = myObj.yScale + 0.1, .time = 500ms},
                         {.y = myObj.y + 100, .time = 300ms},
                         {.x = target.x,
                          .y = target.y,
                          .xScale = myObj.xScale - 0.4,
                          .yScale = myObj.yScale - 0.4,
                          .time = 120ms,
                          .onComplete = hit}});
}

void pause(const Node& object) {
    tween::pause(object);
}

void cancel(Node& object) {
    // A popIn run on a group is a tween of the group itself, so this branch doesn't stop it.
    if (const Group* group = object.asGroup()) {
        group->forEachLeaf([](Node& leaf) { tween::cancel(leaf); });
    } else {
        tween::cancel(object);
    }
}

}  // namespace tavorin::animations
