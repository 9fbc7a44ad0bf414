#pragma once

#include "engine/display/node.h"
#include "engine/draw/canvas.h"

namespace tavorin {

enum class Direction { down, up, right, left };

struct Gradient {
    Color from;
    Color to;
    Direction direction = Direction::down;
};

/// An object that draws something itself, within a box from (0, 0) to its size. Anchored at its centre at first.
class Leaf : public Node {
public:
    Blend blend = Blend::normal;

    const Color& color() const { return color_; }
    void setColor(Color color) override;
    void setGradient(const Gradient& gradient);
    bool isGray() const { return isGray_; }
    void setGray(bool isGray = true) override { isGray_ = isGray; }

    void setSize(Size size) override { size_ = size; }
    std::optional<Bounds> box() const override { return Bounds::at({}, size_); }

protected:
    explicit Leaf(Size size = {});

    Tint tintOf(const Color& color, double opacity) const;
    /// The fill at the corners of a part of the box.
    std::array<Tint, 4> tintsOf(const Bounds& part, double opacity) const;
    Paint paintOf(const Picture* picture) const;

    Size size_;

private:
    Color color_;
    std::unique_ptr<Gradient> gradient_;
    bool isGray_ = false;
};

}  // namespace tavorin
