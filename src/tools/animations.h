#pragma once

#include "engine/core/module.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "engine/loop/tween.h"

/// The movements that give the game its feel. Each ends with its object; the endless ones only then, or when cancelled.
namespace tavorin::animations {

/// Gives the presets their sounds, which the game library names.
class Sounds : public Module<Sounds> {
public:
    explicit Sounds(void (*playEffect)(std::string_view name)) : playEffect(playEffect) {}

    void (*const playEffect)(std::string_view name);
};

/// Of the tweens of a pop.
inline constexpr std::string_view popTag = "pop";

struct PopOptions {
    Milliseconds time = 100ms;
    /// Lets touches through while it pops in.
    bool noMask = false;
    Action onComplete;
};

void popIn(Node& object, PopOptions options = {});
/// Leaves the object on the display, tiny: remove it in `onComplete`.
void popOut(Node& object, PopOptions options = {});

enum class Side { left, right, up, down };

struct SlideOptions {
    Side side = Side::left;
    /// Of the way in; the way out always takes 100 ms.
    Milliseconds time = 100ms;
    Action onComplete;
};

void slideIn(Node& object, SlideOptions options = {});
void slideOut(Node& object, SlideOptions options = {});

struct CountOptions {
    double fromValue = 0;
    double toValue = 0;
    Milliseconds time = 500ms;
    Easing transition = easing::linear;
    Callback<void(double value)> onChange;
    Action onComplete;
};

/// Counts frame by frame, for as long as the owner lives.
Tween changeValue(Node& owner, CountOptions options);
/// Counts a text, in whole numbers, from the number that it shows to `toValue`.
Tween changeTextValue(Text& text, CountOptions options);

struct SealOptions {
    Milliseconds time = 400ms;
    Action onComplete;
};

/// Stamps the object into its place, with a thud.
void seal(Node& object, SealOptions options = {});

struct SealEffectOptions {
    std::string path = "assets/image/tip/tip22.png";
    Action onListener;
};

/// Stamps a passing picture, made in `group`, over `object`.
void sealEffect(Group& group, const Node& object, SealEffectOptions options);

struct BreathingAlphaOptions {
    double showAlpha = 0.8;
    double hideAlpha = 0.6;
    Milliseconds time = 800ms;
};

struct BreathingScaleOptions {
    double showScale = 1;
    double hideScale = 0.8;
    Milliseconds time = 800ms;
};

void breathingAlpha(Node& object, BreathingAlphaOptions options = {});
void breathingScale(Node& object, BreathingScaleOptions options = {});
/// Turns, once round in `time`.
void circle(Node& object, Milliseconds time = 500ms);
/// Bobs 5 points about its place.
void upDownAction(Node& object, Milliseconds time = 1000ms);
/// Shakes 5 points about its place.
void destroyAction(Node& object);

struct RiseOptions {
    double y = 200;
    Milliseconds time = 900ms;
    Action onComplete;
};

/// Fades in, rises by `y` and fades out; it is then hidden, not removed.
void upToDisappera(Node& object, RiseOptions options = {});

struct ZoomOptions {
    Milliseconds time = 250ms;
    double bigScale = 1.5;
    double littleScale = 1;
    Action onComplete;
};

void zoomObject(Node& object, ZoomOptions options = {});

struct BlurOptions {
    Milliseconds time = 1000ms;
    int blurSize = 20;
};

void imageBlur(Image& image, BlurOptions options = {});

struct StrikeOptions {
    int iViewID = 0;
    /// At the moment of the hit.
    Action listener;
};

/// One figure draws back and strikes another.
void fightAminitions(Node& myObj, Node& enemyObj, StrikeOptions options);

void pause(const Node& object);
/// Cancels the tweens of the object or, of a group, those of its leaves but not its own.
void cancel(Node& object);

}  // namespace tavorin::animations
