#include "engine/draw/canvas.h"

#include <algorithm>

#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

std::uint8_t toByte(double fraction) {
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.0) * 255 + 0.5) : 0;
}

using Corners = std::array<Point, 4>;

/// `box` mapped to the output, clockwise from the top left.
Corners cornersOf(const Transform& toOutput, const Bounds& box) {
    return {toOutput(Point(box.left, box.top)), toOutput(Point(box.right, box.top)),
            toOutput(Point(box.right, box.bottom)), toOutput(Point(box.left, box.bottom))};
}

Bounds boundsOf(const Corners& corners) {
    const auto [first, second, third, fourth] = corners;
    return {std::min(std::min(first.x, second.x), std::min(third.x, fourth.x)),
            std::min(std::min(first.y, second.y), std::min(third.y, fourth.y)),
            std::max(std::max(first.x, second.x), std::max(third.x, fourth.x)),
            std::max(std::max(first.y, second.y), std::max(third.y, fourth.y))};
}

/// The whole pixels whose centres lie within the box or on its edges, where a quad of that box may be drawn.
Bounds pixelsWithin(const Bounds& box) {
    return {std::ceil(box.left - 0.5), std::ceil(box.top - 0.5), std::floor(box.right - 0.5) + 1,
            std::floor(box.bottom - 0.5) + 1};
}

/// Writes the corners with `source`, in the pixels of the picture, as texture coordinates.
void place(Vertex* vertices, const Corners& corners, const Picture* picture, const Bounds& source,
           const std::array<Tint, 4>& tints) {
    const Size whole = picture && picture->size.width > 0 ? picture->size : Size(1, 1);
    const auto left = static_cast<float>(source.left / whole.width);
    const auto right = static_cast<float>(source.right / whole.width);
    const auto top = static_cast<float>(source.top / whole.height);
    const auto bottom = static_cast<float>(source.bottom / whole.height);
    const auto vertex = [&](std::size_t k, float u, float v) {
        return Vertex{static_cast<float>(corners[k].x), static_cast<float>(corners[k].y), tints[k], u, v};
    };
    vertices[0] = vertex(0, left, top);
    vertices[1] = vertex(1, right, top);
    vertices[2] = vertex(2, right, bottom);
    vertices[3] = vertex(3, left, bottom);
}

}  // namespace

Blend blendNamed(std::string_view name) {
    if (name == "add") return Blend::add;
    if (name == "multiply") return Blend::multiply;
    return name == "screen" ? Blend::screen : Blend::normal;
}

Tint Tint::of(const Color& color, double opacity) {
    const double alpha = std::min(color.a, 1.0) * opacity;
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(alpha)};
}

void Canvas::reset(const Bounds& area) {
    area_ = clip_ = area;
    commands_.clear();
    vertices_.clear();
}

void Canvas::rectangle(const Paint& paint, const Transform& toOutput, const Bounds& target, const Bounds& source,
                       const std::array<Tint, 4>& tints) {
    const Corners corners = cornersOf(toOutput, target);
    if (shows(boundsOf(corners))) place(nextQuad(paint), corners, paint.picture, source, tints);
}

void Canvas::quad(const Paint& paint, const std::array<Vertex, 4>& corners) {
    std::ranges::copy(corners, nextQuad(paint));
}

Vertex* Canvas::nextQuad(const Paint& paint) {
    const Command* last = commands_.empty() ? nullptr : &commands_.back();
    if (!last || last->operation != Operation::draw || last->paint != paint || last->clip != clip_) {
        begin(Operation::draw, paint);
    }
    return grow();
}

Vertex* Canvas::grow() {
    commands_.back().vertexCount += 4;
    vertices_.resize(vertices_.size() + 4);
    return &vertices_[vertices_.size() - 4];
}

void Canvas::beginMask(const Bounds& area, const Picture& mask, const Transform& centreToOutput) {
    const Corners corners = cornersOf(centreToOutput, Bounds::around({}, mask.size));
    openMasks_.push_back({clip_, &mask, corners});
    // Nothing shows beyond the pixels that the mask is drawn on. Clipped to them, a group under an upright mask has
    // the mask over every pixel, and takes it straight onto its layer, where the mask would need a layer of its own.
    clip_ = area.grown(1).clippedTo(clip_).clippedTo(pixelsWithin(boundsOf(corners)));
    begin(Operation::beginMask, {});
}

void Canvas::endMask() {
    const OpenMask mask = openMasks_.back();
    openMasks_.pop_back();
    const Tint white = Tint::of({}, 1);
    begin(Operation::endMask, {.picture = mask.picture, .filter = Filter::mask});
    place(grow(), mask.corners, mask.picture, Bounds::at({}, mask.picture->size), {white, white, white, white});
    clip_ = mask.clipOutside;
}

void Canvas::begin(Operation operation, const Paint& paint) {
    if (paint.picture && listener_.tell) listener_.tell(paint);
    commands_.push_back({operation, paint, clip_, static_cast<int>(vertices_.size()), 0});
}

}  // namespace tavorin
