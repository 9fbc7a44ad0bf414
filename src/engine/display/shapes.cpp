/*
 * Builds rectangles, rounded shapes, circles, lines and touch sensors from one type and draws them
 * as quads. outline() gives the edge at an offset as a ring of points, and drawBand() fills the
 * strip between two rings, which serves for rounded fills, soft edges and strokes. A fill with
 * sharp corners goes to the canvas as a plain rectangle.
 */
#include "engine/display/shapes.h"

#include <cmath>
#include <numbers>

namespace tavorin {
namespace {

constexpr int stepsPerCorner = 10;

Vertex vertexAt(Point at, Tint tint) {
    return {static_cast<float>(at.x), static_cast<float>(at.y), tint, 0, 0};
}

// Quad i joins points i and i + 1 of both rings, and the last joins back to the first, so both
// rings need equally many points in the same order.
void drawBand(Canvas& canvas, const Paint& paint, const std::vector<Point>& inner, Tint innerTint,
              const std::vector<Point>& outer, Tint outerTint) {
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        canvas.quad(paint, {vertexAt(inner[i], innerTint), vertexAt(outer[i], outerTint),
                            vertexAt(outer[next], outerTint), vertexAt(inner[next], innerTint)});
    }
}

}  // namespace

Shape::Shape(Size size, double cornerRadius, Color color) : Leaf(size), cornerRadius_(cornerRadius) {
    setColor(color);
}

void Shape::setStroke(Color color, double width) {
    strokeColor_ = color;
    strokeWidth_ = width;
}

std::vector<Point> Shape::outline(const Transform& toOutput, double offset) const {
    const Bounds edge = box()->grown(offset);
    // Adding the offset keeps the corner centres in place: radius 10 moved out by 2 becomes 12
    // about the same centre. Half the shorter side is the limit, so a 100 by 40 box with radius 50
    // gets 20 and is a pill.
    const double radius =
        cornerRadius_ > 0 ? std::max(std::min({cornerRadius_ + offset, edge.width() / 2, edge.height() / 2}), 0.0) : 0;
    const Bounds hub = edge.grown(-radius);
    const Point centres[] = {
        {hub.right, hub.bottom}, {hub.left, hub.bottom}, {hub.left, hub.top}, {hub.right, hub.top}};
    // The count depends on the shape's own radius and not on the offset, so the rings of one shape
    // match: 44 points when rounded, 8 when not, the two at each sharp corner coinciding.
    const int steps = cornerRadius_ > 0 ? stepsPerCorner : 1;
    std::vector<Point> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = (corner + static_cast<double>(step) / steps) * std::numbers::pi / 2;
            points.push_back(toOutput(centres[corner] + Point(std::cos(angle), std::sin(angle)) * radius));
        }
    }
    return points;
}

void Shape::draw(Canvas& canvas, const Transform& toOutput, double opacity) const {
    if (box()->isEmpty() || !canvas.shows(toOutput(box()->grown(strokeWidth_)))) return;
    const Paint paint = paintOf(nullptr);
    const double halfPixel = 0.5 / canvas.scale();  // Curved edges fade out over one pixel.
    if (cornerRadius_ <= 0) {
        canvas.rectangle(paint, toOutput, *box(), {}, tintsOf(*box(), opacity));
    } else {
        const Tint fill = tintOf(color(), opacity);
        const auto edge = outline(toOutput, -halfPixel);
        // The inner ring is the centre repeated, so each quad shrinks to a triangle of a fan.
        drawBand(canvas, paint, std::vector(edge.size(), toOutput(box()->centre())), fill, edge, fill);
        drawBand(canvas, paint, edge, fill, outline(toOutput, halfPixel), {});
    }
    if (strokeWidth_ > 0) {
        const Tint stroke = tintOf(strokeColor_, opacity);
        // The soft rims straddle the stroke's nominal edges: width 4 at scale 1 is solid from -1.5
        // to 1.5 and fades out by -2.5 and 2.5.
        const auto inner = outline(toOutput, halfPixel - strokeWidth_ / 2);
        const auto outer = outline(toOutput, strokeWidth_ / 2 - halfPixel);
        drawBand(canvas, paint, outline(toOutput, -halfPixel - strokeWidth_ / 2), {}, inner, stroke);
        drawBand(canvas, paint, inner, stroke, outer, stroke);
        drawBand(canvas, paint, outer, stroke, outline(toOutput, strokeWidth_ / 2 + halfPixel), {});
    }
}

Ref<Shape> newRect(Size size, Color color) {
    return make<Shape>(size, 0, color);
}

Ref<Shape> newRoundedRect(Size size, double cornerRadius, Color color) {
    return make<Shape>(size, cornerRadius, color);
}

Ref<Shape> newCircle(double radius, Color color) {
    return make<Shape>(Size(2 * radius, 2 * radius), radius, color);
}

Ref<Shape> newLine(Point from, Point to, double width, Color color) {
    // From (0, 0) to (3, 4) this gives a rectangle 5 long at (1.5, 2), turned by about 53 degrees.
    const Point way = to - from;
    auto line = newRect({std::hypot(way.x, way.y), width}, color);
    line->setPosition(from + way * 0.5);
    line->rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
    return line;
}

Ref<Shape> newSensor(Size size) {
    auto sensor = newRect(size);
    // At 0 the stage would pass over it when it looks for touched objects.
    sensor->alpha = 0.01;
    return sensor;
}

}  // namespace tavorin
