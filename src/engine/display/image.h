#pragma once

#include "engine/display/leaf.h"

namespace tavorin {

/// A part of a picture. Its transparent edges may have been trimmed away: `offset` places what is left within `size`.
struct Frame {
    static Frame whole(const Picture& picture);
    static Frame part(const Picture& picture, const Bounds& source);

    const Picture* picture = nullptr;
    Bounds source;
    Point offset;
    Size size;
};

class Image : public Leaf {
public:
    explicit Image(const Frame& frame = {});

    /// Shows another picture or frame, at that one's own size.
    void setPicture(std::string_view path);
    void setFrame(const Frame& frame);
    const Frame& frame() const { return frame_; }
    std::string_view path() const;
    std::string_view caption() const override;

    /// Lays a Gaussian blur of that radius over it, to a strength from 0 to 1.
    void setBlur(int radius, double strength);

protected:
    void draw(Canvas& canvas, const Transform& toOutput, double opacity) const override;

private:
    Frame frame_;
    std::uint8_t blurRadius_ = 0;
    double blurStrength_ = 0;
};

/// A picture of the resources. A missing one is logged and leaves an empty place; ask `pictures().has` where that is
/// no fault.
Ref<Image> newImage(std::string_view path);
/// The same, stretched.
Ref<Image> newImage(std::string_view path, Size size);
/// A picture that need not exist, such as one named by an id from outside: then the image is empty, and nothing is
/// logged.
Ref<Image> newOptionalImage(std::string_view path);

}  // namespace tavorin
