#include "engine/draw/canvas.h"

#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

std::uint8_t toByte(double fraction) {
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction, 1.0) * 255 + 0.5) : 0;
}

std::array<Vertex, 4> cornersOf(const Picture* picture, const Transform& toOutput, const Bounds& target,
                                const Bounds& source, const std::array<Tint, 4>& tints) {
    const Size whole = picture && picture->size.width > 0 ? picture->size : Size(1, 1);
    const auto left = static_cast<float>(source.left / whole.width);
    const auto right = static_cast<float>(source.right / whole.width);
    const auto top = static_cast<float>(source.top / whole.height);
    const auto bottom = static_cast<float>(source.bottom / whole.height);
    const auto corner = [&](double x, double y, Tint tint, float u, float v) {
        const Point at = toOutput(Point(x, y));
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), tint, u, v};
    };
    return {corner(target.left, target.top, tints[0], left, top),
            corner(target.right, target.top, tints[1], right, top),
            corner(target.right, target.bottom, tints[2], right, bottom),
            corner(target.left, target.bottom, tints[3], left, bottom)};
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
    if (shows(toOutput(target))) quad(paint, cornersOf(paint.picture, toOutput, target, source, tints));
}

void Canvas::quad(const Paint& paint, const std::array<Vertex, 4>& corners) {
    const Command* last = commands_.empty() ? nullptr : &commands_.back();
    if (!last || last->operation != Operation::draw || last->paint != paint || last->clip != clip_) {
        begin(Operation::draw, paint);
    }
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    commands_.back().vertexCount += 4;
}

void Canvas::beginMask(const Bounds& area) {
    clipsOutsideMasks_.push_back(clip_);
    clip_ = area.grown(1).clippedTo(clip_);
    begin(Operation::beginMask, {});
}

void Canvas::endMask(const Picture& mask, const Transform& centreToOutput) {
    const Tint white = Tint::of({}, 1);
    const auto corners = cornersOf(&mask, centreToOutput, Bounds::around({}, mask.size), Bounds::at({}, mask.size),
                                   {white, white, white, white});
    begin(Operation::endMask, {.picture = &mask, .filter = Filter::mask});
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    commands_.back().vertexCount = 4;
    clip_ = clipsOutsideMasks_.back();
    clipsOutsideMasks_.pop_back();
}

void Canvas::begin(Operation operation, const Paint& paint) {
    commands_.push_back({operation, paint, clip_, static_cast<int>(vertices_.size()), 0});
}

}  // namespace tavorin
