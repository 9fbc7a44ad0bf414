/*
 * Scrolls a wide content sideways and keeps all that depends on the offset in step with it.
 * Dragging and `jumpTo` both lead to `follow`, which saves the offset, shifts the lagging layers
 * and switches the arrows.
 */
#include "gamelib/gUI/panorama.h"

#include "engine/display/shapes.h"
#include "engine/system/random.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/scrollArrow.h"
#include "gamelib/gUI/sprites.h"
#include "tools/animations.h"

namespace tavorin::gUI {
namespace {

constexpr double arrowInset = 30;

Ref<Node> newArrow(ScrollArea& view, Towards towards) {
    return newScrollArrow(view, {.path = "assets/image/other/directionRight.png", .towards = towards});
}

}  // namespace

// `savedOffset` is kept by reference and written at each move, so the caller's variable must
// outlive the panorama. Both arrow conditions must be set, as `follow` calls them without a check.
Panorama::Panorama(const Frame& frame, double& savedOffset)
    : frame_(frame),
      savedOffset_(savedOffset),
      view_(add(ui::newCusScrollView({.size = screen::size, .axes = ScrollAxes::horizontal}),
                screen::center + Point(0, frame.top))),
      leftArrow_(add(newArrow(*view_, Towards::start), {arrowInset, frame.arrowY})),
      rightArrow_(add(newArrow(*view_, Towards::end), {screen::width - arrowInset, frame.arrowY})) {
    view_->setScrollSize({frame.width, screen::height});
    view_->listener = {*this, [this] { follow(); }};
    jumpTo(savedOffset);
}

void Panorama::jumpTo(double offset) {
    view_->setViewPosition({offset, 0});
    follow();
}

void Panorama::follow() {
    const double offset = savedOffset_ = view_->getContentPosition().x;
    // Offsets are 0 or negative. At -400 a layer with lag 0.25 is moved 100 to the right within
    // the content, and so travels only 300 on the screen.
    for (const auto& [layer, lag] : laggingLayers_) layer->x = -offset * lag;
    leftArrow_->isVisible = frame_.showsLeftArrow(offset);
    rightArrow_->isVisible = frame_.showsRightArrow(offset);
}

void Panorama::addLayer(const Layer& layer) {
    // Placed for the current offset, so a layer added after the opening is right before the next
    // scroll.
    const auto picture = content().add(newImage(layer.path), {-savedOffset_ * layer.lag, layer.y}, anchor::topLeft);
    if (layer.width > 0) picture->setWidth(layer.width);
    if (layer.lag > 0) laggingLayers_.emplace_back(picture, layer.lag);
}

void Panorama::addCloud(const Cloud& cloud, Point centre) {
    const Point start(rng().between(cloud.lowestX, cloud.highestX), cloud.y);
    const auto picture = content().add(newImage(cloud.path), centre + start, anchor::topLeft);
    picture->alpha = 0.9;
    const double end = frame_.width - 200;
    everyFrame({*picture, [picture, end, speed = rng().between(100, 600) / 1000.0]() mutable {
                    picture->x += speed;
                    if (picture->x <= end) return;
                    // Back to the left, out of sight: a cloud 400 wide restarts at -500, with its
                    // right edge at -100. It also draws a new speed, in points per frame.
                    picture->x = -picture->width() / 2 - 300;
                    speed = 0.2 + rng().fraction();
                }});
}

Ref<Node> Panorama::addCreature(const std::string& effect, Milliseconds time, Point position) {
    return content().add(createEffectSprite({.name = effect, .time = time, .loop = endless}), position);
}

Ref<ui::Button> newSilhouetteButton(std::string_view path, Action onRelease) {
    const auto silhouette = newImage(path);
    silhouette->setColor(gColor::black);
    animations::breathingAlpha(*silhouette, {.showAlpha = 0.5, .hideAlpha = 0, .time = 500ms});
    // The sensor has the silhouette's size and gives the button something to press while the
    // silhouette is not shown.
    return ui::newButton(
        {.image = newSensor(silhouette->size()), .over = silhouette, .onRelease = std::move(onRelease)});
}

}  // namespace tavorin::gUI
