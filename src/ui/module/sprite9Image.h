#pragma once

#include "engine/display/image.h"

namespace tavorin::ui {

/// The borders of a picture that keep their size, in its pixels.
struct Edges {
    constexpr Edges(double all) : top(all), right(all), bottom(all), left(all) {}
    constexpr Edges(double top, double right, double bottom, double left)
        : top(top), right(right), bottom(bottom), left(left) {}

    double top, right, bottom, left;
};

/// A picture in nine slices, of which only the middle row and column stretch. Made smaller than its borders, it
/// shrinks them too.
class Sprite9Image : public Image {
public:
    Sprite9Image(std::string_view path, std::optional<Edges> edges);

    const Edges& edges() const { return edges_; }

private:
    void draw(Canvas& canvas, const Transform& toOutput, double opacity) const override;

    Edges edges_;
};

/// A side of 0 keeps the picture's own. Without edges the picture is cut in thirds.
Ref<Sprite9Image> newSprite9Image(std::string_view path, Size size = {}, std::optional<Edges> edges = {});

}  // namespace tavorin::ui
