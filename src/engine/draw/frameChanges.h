#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/damage.h"

namespace tavorin {

class Backdrop;
class Textures;

/// Chooses what of the next frame is drawn again, from its parts and the last frame's: the regions where they differ
/// and do not look as they did, each from the topmost quad that hides all beneath it, and the copies of the window
/// worth keeping beneath what moves. It asks the textures where their pictures let nothing through and where they show
/// anything; it draws nothing.
class FrameChanges {
public:
    using Start = PartStart;
    /// Where the window's pixels are to be copied beneath what moves, before the frame's first part there that
    /// changed, and what hides everything beneath them.
    struct Keep {
        std::size_t region;
        Bounds area;
        std::size_t above;
        std::optional<Start> cover;
    };
    /// A region to be drawn: from a copy of the window and the frame's part `above` it up, where a copy holds what
    /// lies beneath, or else from its cover, if it has one.
    struct Pass {
        std::size_t region;
        std::optional<Start> cover;
        std::optional<std::size_t> above;
        /// The copy that holds what lies beneath `above`.
        std::uint64_t copy = 0;
    };

    explicit FrameChanges(Textures& textures) : textures_(textures) {}

    /// Reads the canvas into the next frame's parts.
    void read(const Canvas& canvas);
    const FrameParts& next() const { return next_; }
    /// The next frame is drawn: the one after is compared with it.
    void advance() {
        std::swap(shown_, next_);
        isShownKnown_ = true;
    }
    /// Nothing drawn before is known.
    void forget() { isShownKnown_ = false; }
    bool isShownKnown() const { return isShownKnown_; }
    /// The rectangles within `output` where the next frame differs from the last, less the parts of them that an
    /// opaque picture which did not change hides, and less those that look as they did. Nothing when the last frame is
    /// unknown or what is left covers most of the output.
    std::optional<std::vector<Bounds>> damage(const Canvas& canvas, const Bounds& output);
    /// Every few frames, of the regions that none of the `copies` holds, those worth a copy. A region that lies apart
    /// is widened within `output`, so that the copy still holds it as what moves goes on.
    std::vector<Keep> backdropsToKeep(const Canvas& canvas, std::vector<Bounds>& regions, Backdrop& copies,
                                      const Bounds& output);
    /// How each region that is not kept is drawn: from one of the `copies`, if they are given and one holds the
    /// region's parts up to one above its cover, or else from its cover.
    std::vector<Pass> passesOf(const Canvas& canvas, const std::vector<Bounds>& regions, const std::vector<Keep>& keeps,
                               Backdrop* copies);

    /// Of a large upright quad whose picture runs along its sides, the part of `pixels`, some of those that it can
    /// touch, outside which its picture is wholly clear there: blended, it leaves the rest as it was. All of them, of
    /// any other quad.
    Bounds shownPixelsWithin(const Paint& paint, const Vertex* corners, const Bounds& pixels);

private:
    /// Of a large upright quad whose picture runs along its sides, the pixels outside which its picture is wholly
    /// clear: a figure's margins, where nothing changes as it breathes. Those that it can touch, of any other.
    Bounds shownPixelsOf(const Paint& paint, const Vertex* corners, const Bounds& pixels);
    /// Either, asked of all of the quad's picture or of the part under `pixels` alone.
    Bounds shownPixels(const Paint& paint, const Vertex* corners, const Bounds& pixels, bool within);
    /// The pixels of the changes that no quad above them outside masks, the same in both frames, hides with opaque
    /// pixels, as few rectangles merged as damage is: a city's roofs, over a sky that scrolls behind them.
    std::vector<Bounds> unhiddenPartOf(const Canvas& canvas, const std::vector<PartChange>& changes,
                                       const Bounds& output);
    /// Leaves out the regions that look as they did: where the parts that touch them from their cover up are the same
    /// as in the last frame. Notes the covers of the rest.
    void dropUnchanged(const Canvas& canvas, std::vector<Bounds>& regions);
    bool isUnchanged(const Bounds& region, int coverPart) const;
    /// The topmost quad outside masks that hides the whole region beneath it, if any.
    std::optional<Start> coverOf(const Canvas& canvas, const Bounds& region);
    /// The part of the region that the topmost upright opaque quad outside masks hides, if that quad hides a good
    /// part of it but not all.
    std::optional<Bounds> hiddenPartOf(const Canvas& canvas, const Bounds& region);
    /// The frame's first part within the area that differs from the last frame's, if one does.
    std::optional<std::size_t> firstChangeWithin(const Bounds& area) const;

    Textures& textures_;
    /// The parts of the last frame drawn, if they are known, and of the next.
    FrameParts shown_, next_;
    bool isShownKnown_ = false;
    /// The cover of each region that the damage left.
    std::vector<std::pair<Bounds, std::optional<Start>>> covers_;
    int framesSinceKept_ = 0;
};

/// What a back buffer `age` frames old lacks of the frame with that damage: the damage, and what was drawn in each
/// frame since the one that it holds, `drawn` by frame, last last. Nothing where one of them was drawn whole.
std::optional<std::vector<Bounds>> lag(const std::vector<Bounds>& damage, int age,
                                       std::span<const std::optional<std::vector<Bounds>>> drawn);

}  // namespace tavorin
