#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/canvas.h"

namespace tavorin {

/// The box around a quad's corners; nothing when one of them is not a number.
std::optional<Bounds> boxOf(const Vertex* corners);

/// Whether a quad's sides run along the output's, its corners in the canvas's order from the top left.
inline bool isUnturned(const Vertex* corners) {
    return corners[0].y == corners[1].y && corners[0].x == corners[3].x && corners[2].x == corners[1].x &&
           corners[2].y == corners[3].y;
}

/// Whether a quad and its picture's texels both run along the output's sides.
inline bool laysPictureUnturned(const Vertex* corners) {
    return isUnturned(corners) && corners[0].v == corners[1].v && corners[0].u == corners[3].u &&
           corners[2].u == corners[1].u && corners[2].v == corners[3].v;
}

/// The pixels that a rectangle covers, none where it is empty.
double areaOf(const Bounds& area);
/// The pixels that rectangles cover, counted again where they overlap.
double areaOf(std::span<const Bounds> rectangles);

/// Where a quad whose picture is stretched evenly over it takes the colours of the centres of `region`'s pixels from:
/// the part of its picture, 0 to 1 across and down. Nothing for any other quad, and, if it must `cover` the region, for
/// one that does not lie over every pixel of it.
std::optional<Bounds> pictureAreaOf(const Vertex* corners, const Bounds& region, bool covers);

/// The whole output pixels that a clip lets through, as the renderer's scissor takes them.
Bounds wholePixels(const Bounds& clip);

/// What of `whole` lies outside `part`, which lies within it: the rows above and below it, and the columns beside it.
/// Some may be empty.
inline std::array<Bounds, 4> piecesAround(const Bounds& whole, const Bounds& part) {
    return {{{whole.left, whole.top, whole.right, part.top},
             {whole.left, part.bottom, whole.right, whole.bottom},
             {whole.left, part.top, part.left, part.bottom},
             {part.right, part.top, whole.right, part.bottom}}};
}

/// Whether whole pixels meet a region.
inline bool touches(const Bounds& pixels, const Bounds& region) {
    return !pixels.clippedTo(region).isEmpty();
}

/// Where drawing can begin: a command, and its first quad that is drawn.
struct PartStart {
    std::size_t command;
    int quad;
};

/// A part of a frame that is drawn on its own: a quad, or a masked group as a whole.
struct Footprint {
    /// Parts with equal keys draw equal pixels.
    std::uint64_t key;
    /// Whole output pixels outside which it changes nothing.
    Bounds pixels;
    /// Of a masked group, the key of its mask and clip, 0 for a quad; and where the parts that it holds lie among its
    /// frame's `held`. Where only those changed, only they need drawing again, as a glow within a scrolling list.
    std::uint64_t shell = 0;
    std::uint32_t firstHeld = 0, endHeld = 0;
};

/// Of a quad outside masks, with its paint and the pixels that its corners can touch, those outside which its picture
/// leaves everything as it was; they may be fewer where the picture is clear at its edges.
using ShownPixels = std::function<Bounds(const Paint& paint, const Vertex* corners, const Bounds& pixels)>;

/// A frame read part by part, so that the next one can be compared with it.
struct FrameParts {
    /// Each part's pixels are those that `shown` leaves of its quad, if it is given.
    void read(const Canvas& canvas, const ShownPixels& shown = {});

    std::vector<Footprint> parts;
    /// The parts that masked groups hold, each group's together, a group within one among them.
    std::vector<Footprint> held;
    /// By part, where it begins: a mask's group begins at its first command.
    std::vector<PartStart> starts;
    /// The pixels of every quad, masked ones and masks included, by its first vertex over 4.
    std::vector<Bounds> quadPixels;
    /// By quad, the part that it is: -1 for quads within masks and for masks.
    std::vector<int> quadParts;
    /// By command: where a mask begins, the command that ends it.
    std::vector<int> maskEnds;
    /// By command: the whole pixels of its clip, and those that its quads can touch.
    std::vector<Bounds> clips, reaches;
    /// By command: where a mask begins and where it ends, the pixels that what it masks can touch. Elsewhere its
    /// group's layer stays clear, and the group changes nothing.
    std::vector<Bounds> groupReaches;
};

/// Whole-pixel rectangles within `output`, few and merged where they overlap much, that hold every part that one frame
/// has and the other lacks or has in another order. Outside them the two frames are drawn alike. Nothing when they
/// would cover most of the output.
std::optional<std::vector<Bounds>> damageBetween(const FrameParts& before, const FrameParts& after,
                                                 const Bounds& output);

/// A part that one frame has and the other lacks or has elsewhere, or that a masked group holds that stayed in its
/// place, as `damageBetween` finds them.
struct PartChange {
    /// Whole output pixels outside which it changes nothing.
    Bounds pixels;
    /// The least place among the next frame's parts of one that hides it: a quad there or above, the same in both
    /// frames, that lets nothing through over some pixels leaves them as they were, whatever changed beneath.
    int hiddenFrom;
};

/// Every part in which two frames differ, within `output`, however much of it they cover.
std::vector<PartChange> changesBetween(const FrameParts& before, const FrameParts& after, const Bounds& output);

/// Whether a frame is better drawn in `damage`, its rectangles, than whole: where they cover most of the output, only
/// if the parts of `next` draw far fewer pixels within them than over all of the output.
bool isWorthDrawingInPart(const FrameParts& next, const std::vector<Bounds>& damage, const Bounds& output);

/// At most `most` rectangles that hold all of `pieces`, which overlap little, and waste few pixels around them.
std::vector<Bounds> fewRectanglesOf(std::vector<Bounds> pieces, std::size_t most);

/// Adds `area` to the rectangles, merging those whose common box wastes little.
void addDamage(std::vector<Bounds>& rectangles, Bounds area);

}  // namespace tavorin
