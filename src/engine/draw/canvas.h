#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace tavorin {

struct Picture;

enum class Blend : std::uint8_t { normal, add, multiply, screen };

/// "add", "multiply" or "screen"; anything else is the normal blend.
Blend blendNamed(std::string_view name);

/// A form of a picture that is worked out once and kept as a texture of its own.
enum class Filter : std::uint8_t { none, gray, blur, mask };

/// What quads are drawn with. Quads that follow each other with the same paint go out in one call.
struct Paint {
    bool operator==(const Paint&) const = default;

    const Picture* picture = nullptr;  ///< Nothing for a flat colour.
    Filter filter = Filter::none;
    Blend blend = Blend::normal;
    std::uint8_t blurRadius = 0;
};

/// A colour as a vertex carries it: premultiplied bytes.
struct Tint {
    static Tint of(const Color& color, double opacity);
    bool operator==(const Tint&) const = default;

    std::uint8_t r, g, b, a;
};

struct Vertex {
    bool operator==(const Vertex&) const = default;

    float x, y;
    Tint tint;
    float u, v;
};

/// One frame as a list of quads, in output pixels. It is plain data: two equal frames need drawing only once.
class Canvas {
public:
    enum class Operation : std::uint8_t { draw, beginMask, endMask };

    struct Command {
        bool operator==(const Command&) const = default;

        Operation operation;
        Paint paint;
        Bounds clip;
        int firstVertex;
        int vertexCount;
    };

    /// Starts a frame whose content fills `area` of the output.
    void reset(const Bounds& area);
    /// Has `tell` called with each paint with a picture as the frame takes it up, so that pictures can start decoding
    /// while the rest of the frame is recorded: laying out a screen's first frame took up to 10 ms.
    void tellOfPictures(std::function<void(const Paint&)> tell) { listener_.tell = std::move(tell); }
    /// Output pixels to a point of the content.
    double scale() const { return area_.width() / screen::width; }

    const Bounds& clip() const { return clip_; }
    void setClip(const Bounds& clip) { clip_ = clip; }
    bool shows(const Bounds& output) const { return !output.clippedTo(clip_).isEmpty(); }

    /// Stretches `source`, in the pixels of the paint's picture, over `target`. Tints go clockwise from the top left.
    void rectangle(const Paint& paint, const Transform& toOutput, const Bounds& target, const Bounds& source,
                   const std::array<Tint, 4>& tints);
    void rectangle(const Paint& paint, const Transform& toOutput, const Bounds& target, const Bounds& source,
                   Tint tint) {
        rectangle(paint, toOutput, target, source, {tint, tint, tint, tint});
    }
    void quad(const Paint& paint, const std::array<Vertex, 4>& corners);

    /// What is drawn between these two, within `area`, shows only through the mask picture, whose centre
    /// `centreToOutput` places.
    void beginMask(const Bounds& area, const Picture& mask, const Transform& centreToOutput);
    void endMask();

    const std::vector<Command>& commands() const { return commands_; }
    std::span<const Vertex> vertices() const { return vertices_; }
    bool operator==(const Canvas&) const = default;

private:
    void begin(Operation operation, const Paint& paint);
    /// Room for four more vertices, drawn with `paint` within the current clip.
    Vertex* nextQuad(const Paint& paint);
    /// Room for four more vertices of the last command.
    Vertex* grow();

    /// Not part of what the frame shows.
    struct Listener {
        bool operator==(const Listener&) const { return true; }
        std::function<void(const Paint&)> tell;
    };

    Listener listener_;
    Bounds area_;
    Bounds clip_;
    struct OpenMask {
        bool operator==(const OpenMask&) const = default;

        Bounds clipOutside;
        const Picture* picture;
        std::array<Point, 4> corners;
    };
    std::vector<OpenMask> openMasks_;
    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
};

}  // namespace tavorin
