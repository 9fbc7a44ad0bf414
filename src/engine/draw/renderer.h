#pragma once

#include <limits>
#include <span>

#include "engine/draw/backBuffer.h"
#include "engine/draw/backdrop.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/damage.h"
#include "engine/draw/frameChanges.h"
#include "engine/draw/textures.h"

namespace tavorin {

/// Turns a canvas into pixels. It draws again only the regions that `FrameChanges` chooses: in the window, when its
/// back buffer is known to hold the frames before, or else in a kept copy of the last frame, which is then copied to
/// the window.
class Renderer {
public:
    /// Throws when the window offers no accelerated drawing.
    Renderer(SDL_Window* window, bool waitsForDisplay);

    Size outputSize() const;
    /// Starts decoding the paint's picture unless its texture is at hand, as drawing it will.
    void prepare(const Paint& paint) { textures_.prepare(paint); }
    /// Brings the window's back buffer up to the canvas.
    void draw(const Canvas& canvas);
    /// The next frame is drawn and shown whole, as after a change of the output.
    void redrawAll() {
        forget();
        framesUncompared_ = 0;
    }
    /// Draws the frame that was drawn last once more, whole and straight into the window, as every frame would be
    /// drawn without tracking what changed. For tools that time the tracking.
    void drawLastAgainWhole(const Canvas& canvas);
    /// What `draw` has left, before it is presented.
    Bitmap read() const;
    /// Shows what was drawn since the last time.
    void present();
    /// After the graphics device was lost.
    void dropTextures();
    /// Keeps to a kept copy of the last frame, as where the window's back buffer is unknown. For tests.
    void keepFrameApart() { keepsApart_ = true; }

private:
    /// Rectangles of whole output pixels; nothing for the whole output.
    using Area = std::optional<std::vector<Bounds>>;

    // Masked groups drawn apart from a region's pass, and together across passes, so that layers switch less
    // often. They live in maskedGroups.cpp.

    /// A masked group outside masks, the whole pixels that it is drawn within, the layer that holds it drawn, and
    /// whether its mask goes straight onto it (`coversAll`).
    struct MaskedGroup {
        std::size_t begin, end;
        Bounds area;
        std::size_t layer = 1;
        bool isMaskOverAll = false;
        /// The region that it is drawn within, if any.
        const Bounds* region = nullptr;
    };
    /// Of the masked groups outside masks from command `first`, and before command `end`, that touch the region,
    /// those with no masks within them that overlap no group drawn on its own before them. Each waits in a layer
    /// above those of the groups before it that it overlaps.
    std::vector<MaskedGroup> groupsApart(const Canvas& canvas, const Bounds* region, std::size_t first,
                                         std::size_t end) const;
    /// Whether a mask is one quad that lies over every pixel of `clip`: drawn straight onto what it masks, it then
    /// hides all that it must, and needs no layer of its own.
    static bool coversAll(const Canvas& canvas, const Canvas::Command& mask, const Bounds& clip);
    /// Draws those groups into their layers, masked, when a layer holds several of them.
    std::vector<MaskedGroup> drawGroupsApart(const Canvas& canvas, const Bounds* region, std::size_t first,
                                             std::size_t end);
    /// Whether drawing the groups together saves switches of layers: whether a layer holds several of them.
    static bool isWorthDrawingTogether(std::vector<MaskedGroup>& groups);
    /// Draws groups, sorted by layer, into their layers, masked, each within its own region.
    void drawTogether(const Canvas& canvas, const std::vector<MaskedGroup>& groups);
    /// Draws ahead the groups apart of all the passes whose regions overlap no other, together: a frame whose few
    /// small regions each hold a masked group, as the ringed faces of guests, switched layers four times for each.
    /// By pass, the groups drawn apart for it ahead, if they were.
    using ApartByPass = std::vector<std::optional<std::vector<MaskedGroup>>>;
    ApartByPass drawGroupsApartAcross(const Canvas& canvas, const std::vector<Bounds>& regions,
                                      const std::vector<FrameChanges::Pass>& passes);

    /// Nothing drawn before is known to be anywhere.
    void forget();
    /// Draws the canvas, read into the next frame's parts, where it changed from the last frame and wherever else the
    /// back buffer lags behind, `age` frames old. A frame that changed all over is drawn whole.
    void drawChanges(const Canvas& canvas, int age);
    /// Into the window or into the kept frame.
    void drawRegions(const Canvas& canvas, std::vector<Bounds>& regions, SDL_Texture* into);
    void copyKeptToWindow();
    /// Notes what the back buffer got from this frame.
    void drawn(const Area& area);
    /// Into the texture, or the window.
    void drawWhole(const Canvas& canvas, SDL_Texture* into);
    using Start = PartStart;
    /// Where the frame's part begins; past its end for the one after its last.
    Start startOf(std::size_t part) const;
    /// Draws the frame's parts before `end` within the region, from its cover up, if it has one.
    void drawUpTo(const Canvas& canvas, const Bounds& region, const std::optional<Start>& cover, Start end,
                  const std::vector<MaskedGroup>* apart = nullptr);
    /// The whole pixels that the command is drawn within: its clip, within the region if there is one.
    Bounds clipOf(const Canvas& canvas, std::size_t index, const Bounds* region) const;
    /// Of where a mask begins or ends, within a region, the part of its clip that what it masks can touch: the rest of
    /// its layer stays clear. The clip of any other command.
    Bounds groupClipOf(const Canvas& canvas, std::size_t index, const Bounds* region) const;
    /// Clears the layer at that depth within `clip` for the masked group that begins at command `begin`, and may draw
    /// its first quad there as it does. Where the group's drawing goes on from.
    Start clearLayer(const Canvas& canvas, std::size_t begin, std::size_t depth, const Bounds& clip,
                     const Bounds* region);
    /// Draws the quads of a drawing command from `firstQuad`, and before `endQuad`, into the layer at that depth, if it
    /// touches the region.
    void drawCommand(const Canvas& canvas, std::size_t index, const Bounds* region, std::size_t depth, int firstQuad,
                     int endQuad = std::numeric_limits<int>::max());
    /// Draws every part of the canvas from `start`, and before `end`, that touches `region`, within it; everything,
    /// without one.
    /// The groups apart within it are those given, drawn already, if they are.
    void drawWithin(const Canvas& canvas, const Bounds* region, Start start = {}, Start end = toTheEnd,
                    const std::vector<MaskedGroup>* apart = nullptr);
    static constexpr Start toTheEnd{std::numeric_limits<std::size_t>::max(), 0};
    /// Those of its quads from `firstQuad`, and before `endQuad`, that touch the region. False where the picture is not
    /// at hand, and nothing was drawn.
    bool drawQuads(const Canvas& canvas, const Canvas::Command& command, SDL_BlendMode blend, const Bounds* region,
                   int firstQuad, int endQuad = std::numeric_limits<int>::max());
    /// Has the texture sampled at its nearest texel where the quads lay their texels one to one on whole pixels, as
    /// smoothing gives the same there, and smoothly elsewhere. Before the texture is drawn.
    void sampleFor(SDL_Texture* texture, std::span<const Vertex> quads);
    /// Draws into the layer at that depth, 0 being the frame, and only within the whole pixels `clip`.
    void target(std::size_t depth, const Bounds& clip);
    void fill(Tint color);
    void copyLayer(std::size_t from, const Bounds& area, SDL_BlendMode blend);

    sdl::Renderer renderer_;
    Textures textures_;
    BackBuffer backBuffer_;
    Backdrop backdrop_;
    FrameChanges changes_{textures_};
    /// A copy of the last frame, when the window's back buffer cannot be trusted to keep it.
    sdl::Texture kept_;
    bool isKept_ = false;
    bool keepsApart_ = false;
    /// The back buffer holds a frame drawn straight into it, and not a copy of the kept frame, which may round
    /// filtered pictures otherwise.
    bool isWindowDrawn_ = false;
    /// What was drawn into the back buffer since it was last shown, and in each of the frames shown before, last last.
    Area unshown_;
    bool isDrawnSinceShown_ = false;
    std::vector<Area> shownAreas_;
    /// Frames to draw whole before comparing one again, and how many it will be the next time.
    int framesUncompared_ = 0, backOff_ = 0;
    /// What the frame is drawn into: the kept frame, or the window.
    SDL_Texture* base_ = nullptr;
    /// A layer for each depth of masks.
    std::vector<sdl::Texture> layers_;
    Size layerSize_;
    std::vector<int> indices_;
};

}  // namespace tavorin
