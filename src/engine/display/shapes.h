#pragma once

#include "engine/display/leaf.h"

namespace tavorin {

/// A rectangle, which rounding its corners can turn into a pill or a circle.
class Shape : public Leaf {
public:
    Shape(Size size, double cornerRadius, Color color);

    /// A line along the edge.
    void setStroke(Color color, double width);

protected:
    void draw(Canvas& canvas, const Transform& toOutput, double opacity) const override;

private:
    /// The outline, moved outwards by `offset`.
    std::vector<Point> outline(const Transform& toOutput, double offset) const;

    double cornerRadius_;
    Color strokeColor_;
    double strokeWidth_ = 0;
};

Ref<Shape> newRect(Size size, Color color = {});
Ref<Shape> newRoundedRect(Size size, double cornerRadius, Color color = {});
Ref<Shape> newCircle(double radius, Color color = {});
/// Already placed between its two ends.
Ref<Shape> newLine(Point from, Point to, double width = 1, Color color = {});
/// Invisible, but hit by touches.
Ref<Shape> newSensor(Size size);

}  // namespace tavorin
