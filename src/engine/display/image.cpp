/*
 * Draws a frame of a picture, stretched from the frame's own size to the size of the leaf, with an
 * optional blurred layer on top. The picture is held by a bare pointer and must outlive the image.
 */
#include "engine/display/image.h"

#include "engine/draw/pictures.h"

namespace tavorin {

Frame Frame::whole(const Picture& picture) {
    return part(picture, Bounds::at({}, picture.size));
}

Frame Frame::part(const Picture& picture, const Bounds& source) {
    return {.picture = &picture, .source = source, .size = {source.width(), source.height()}};
}

Image::Image(const Frame& frame) : Leaf(frame.size), frame_(frame) {}

void Image::setPicture(std::string_view path) {
    setFrame(Frame::whole(pictures().get(path)));
}

// Overwrites a size set earlier, so call `setSize` afterwards to stretch the new frame.
void Image::setFrame(const Frame& frame) {
    frame_ = frame;
    size_ = frame.size;
}

std::string_view Image::path() const {
    return frame_.picture ? std::string_view(frame_.picture->path) : "";
}

std::string_view Image::caption() const {
    return frame_.picture ? std::string_view(frame_.picture->caption) : "";
}

void Image::setBlur(int radius, double strength) {
    // Limited before the cast, since 300 would wrap to 44 in eight bits.
    blurRadius_ = static_cast<std::uint8_t>(std::clamp(radius, 0, 255));
    blurStrength_ = std::clamp(strength, 0.0, 1.0);
}

// Most of a frame is pictures: what this calls is compiled into it.
[[gnu::flatten]] void Image::draw(Canvas& canvas, const Transform& toOutput, double opacity) const {
    if (frame_.source.isEmpty()) return;
    // Trimmed edges still count in the layout: a 60 by 40 source at offset (20, 10) in a 100 by 80
    // frame covers 20 to 80 across. Stretched to a width of 200, it covers 40 to 160.
    Bounds target = Bounds::at(frame_.offset, {frame_.source.width(), frame_.source.height()});
    if (size_ != frame_.size)
        target = Transform{size_.width / frame_.size.width, 0, 0, size_.height / frame_.size.height}(target);
    // At full strength the blurred layer stands alone; below that it is laid over the sharp one.
    if (blurStrength_ < 1) {
        canvas.rectangle(paintOf(frame_.picture), toOutput, target, frame_.source, tintsOf(target, opacity));
    }
    if (blurStrength_ > 0) {
        const Paint blurred{frame_.picture, Filter::blur, blend, blurRadius_};
        canvas.rectangle(blurred, toOutput, target, frame_.source, tintsOf(target, opacity * blurStrength_));
    }
}

Ref<Image> newImage(std::string_view path) {
    return make<Image>(Frame::whole(pictures().get(path)));
}

Ref<Image> newImage(std::string_view path, Size size) {
    auto image = newImage(path);
    image->setSize(size);
    return image;
}

Ref<Image> newOptionalImage(std::string_view path) {
    return pictures().has(path) ? newImage(path) : make<Image>();
}

}  // namespace tavorin
