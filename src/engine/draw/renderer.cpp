#include "engine/draw/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/draw/blendModes.h"
#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

/// The most frames that are drawn whole without comparing them, after a run of frames that changed all over.
constexpr int longestBackOff = 31;

SDL_Renderer* createRenderer(SDL_Window* window, bool waitsForDisplay) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Before threads can race to do it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) throw std::runtime_error(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
    return renderer;
}

/// Whether every quad lays its picture's texels one to one on whole pixels, upright and unturned. Smoothing then
/// samples each pixel's centre at a texel's and gives that texel, as the nearest texel does, which the software driver
/// samples in some four fifths of the time.
bool isTexelPerPixel(std::span<const Vertex> quads, int width, int height) {
    // Coordinates of texels summed in floats miss whole ones by far less than this.
    constexpr double hair = 1e-3;
    const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < hair; };
    for (std::size_t first = 0; first + 4 <= quads.size(); first += 4) {
        const Vertex &origin = quads[first], &across = quads[first + 1], &down = quads[first + 3];
        if (!laysPictureUnturned(&quads[first]) || across.x <= origin.x || down.y <= origin.y) return false;
        const double left = origin.u * width, top = origin.v * height;
        const double wide = (across.u - origin.u) * width, tall = (down.v - origin.v) * height;
        if (!isWhole(origin.x) || !isWhole(origin.y) || !isWhole(left) || !isWhole(top) ||
            std::abs(wide - (across.x - origin.x)) >= hair || std::abs(tall - (down.y - origin.y)) >= hair) {
            return false;
        }
    }
    return true;
}

/// The command that ends the masked group that begins at `begin`.
std::size_t endOfGroup(const std::vector<Canvas::Command>& commands, std::size_t begin) {
    int depth = 0;
    for (std::size_t index = begin; index < commands.size(); ++index) {
        if (commands[index].operation == Canvas::Operation::beginMask) ++depth;
        if (commands[index].operation == Canvas::Operation::endMask && --depth == 0) return index;
    }
    return commands.size() - 1;
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool waitsForDisplay)
    : renderer_(createRenderer(window, waitsForDisplay)),
      textures_(renderer_.get()),
      backBuffer_(window, renderer_.get()),
      backdrop_(renderer_.get()) {}

Size Renderer::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void Renderer::forget() {
    changes_.forget();
    isKept_ = false;
    isWindowDrawn_ = false;
    shownAreas_.clear();
    unshown_.reset();
}

void Renderer::draw(const Canvas& canvas) {
    if (const Size size = outputSize(); size != layerSize_) {
        layers_.clear();
        kept_.reset();
        backdrop_.clear();
        // The first frame finds the buffer at the window's size.
        if (std::exchange(layerSize_, size) != Size()) backBuffer_.resize();
        forget();
    }
    for (const Canvas::Command& command : canvas.commands()) textures_.prepare(command.paint);

    // Until it is shown, the back buffer holds what was drawn last.
    const int age = keepsApart_ ? 0 : isDrawnSinceShown_ ? 1 : backBuffer_.age();
    if (framesUncompared_ > 0) {
        --framesUncompared_;
        drawWhole(canvas, nullptr);
        forget();
        drawn(std::nullopt);
        isWindowDrawn_ = true;
    } else {
        changes_.read(canvas);
        drawChanges(canvas, age);
        changes_.advance();
    }
    // Only once the frame's own pictures are drawn: their decoding must not share the threads with these.
    for (const Paint& paint : pictures().takePreloads()) textures_.prepareAhead(paint);
    textures_.endFrame();
}

void Renderer::drawLastAgainWhole(const Canvas& canvas) {
    for (const Canvas::Command& command : canvas.commands()) textures_.prepare(command.paint);
    drawWhole(canvas, nullptr);
    drawn(std::nullopt);
    isWindowDrawn_ = true;
    textures_.endFrame();
}

void Renderer::drawChanges(const Canvas& canvas, int age) {
    const Bounds output = Bounds::at({}, layerSize_);
    auto damage = changes_.damage(canvas, output);
    if (changes_.isShownKnown() && !damage) {
        // A frame that changed all over is usually followed by more: for a while, they are drawn straight away.
        framesUncompared_ = std::exchange(backOff_, std::min(backOff_ * 2 + 1, longestBackOff));
        isKept_ = false;
    } else if (damage) {
        backOff_ = 0;
    }
    Area regions = damage && age > 0 && isWindowDrawn_ ? lag(*damage, age, shownAreas_) : std::nullopt;
    if (regions) {
        drawRegions(canvas, *regions, nullptr);
        isKept_ = false;
        return drawn(regions);
    }
    if (damage && isKept_ && age == 0) {
        drawRegions(canvas, *damage, kept_.get());
        return copyKeptToWindow();
    }
    // Drawn whole: into the kept frame, if the next frame will need it.
    const bool keeps = age == 0 && framesUncompared_ == 0;
    if (keeps && !kept_) {
        kept_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                      static_cast<int>(layerSize_.width), static_cast<int>(layerSize_.height)));
        if (kept_) SDL_SetTextureScaleMode(kept_.get(), SDL_ScaleModeNearest);
    }
    if (keeps && kept_) {
        drawWhole(canvas, kept_.get());
        isKept_ = true;
        return copyKeptToWindow();
    }
    drawWhole(canvas, nullptr);
    isKept_ = false;
    isWindowDrawn_ = true;
    drawn(std::nullopt);
}

void Renderer::drawRegions(const Canvas& canvas, std::vector<Bounds>& regions, SDL_Texture* into) {
    base_ = into;
    // Copies of the window's pixels serve the window alone. They are all read at once, as reading waits until
    // everything drawn before is done.
    using Keep = FrameChanges::Keep;
    const std::vector<Keep> keeps =
        into ? std::vector<Keep>{} : changes_.backdropsToKeep(canvas, regions, backdrop_, Bounds::at({}, layerSize_));
    for (const Keep& keep : keeps) {
        target(0, keep.area);
        drawUpTo(canvas, keep.area, keep.cover, startOf(keep.above));
    }
    for (const Keep& keep : keeps) backdrop_.keep(keep.area, keep.above, changes_.next(), layerSize_);
    for (const Keep& keep : keeps) {
        target(0, keep.area);
        drawWithin(canvas, &keep.area, startOf(keep.above));
    }
    const auto passes = changes_.passesOf(canvas, regions, keeps, into ? nullptr : &backdrop_);
    const ApartByPass apart = drawGroupsApartAcross(canvas, regions, passes);
    for (std::size_t index = 0; index < passes.size(); ++index) {
        const FrameChanges::Pass& pass = passes[index];
        const Bounds& region = regions[pass.region];
        const auto* groups = apart[index] ? &*apart[index] : nullptr;
        target(0, region);
        if (pass.above) {
            backdrop_.copyInto(region, pass.copy);
            drawWithin(canvas, &region, startOf(*pass.above), toTheEnd, groups);
            continue;
        }
        drawUpTo(canvas, region, pass.cover, toTheEnd, groups);
    }
}

void Renderer::drawUpTo(const Canvas& canvas, const Bounds& region, const std::optional<Start>& cover, Start end,
                        const std::vector<MaskedGroup>* apart) {
    if (!cover) {
        fill({0, 0, 0, 255});
        return drawWithin(canvas, &region, {}, end, apart);
    }
    // It hides whatever the region held, so it need not be blended with it.
    const Canvas::Command& command = canvas.commands()[cover->command];
    drawQuads(canvas, command, SDL_BLENDMODE_NONE, &region, cover->quad, cover->quad + 1);
    drawWithin(canvas, &region, {cover->command, cover->quad + 1}, end, apart);
}

Renderer::Start Renderer::startOf(std::size_t part) const {
    const std::vector<Start>& starts = changes_.next().starts;
    return part < starts.size() ? starts[part] : toTheEnd;
}

void Renderer::copyKeptToWindow() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_.get(), kept_.get(), nullptr, nullptr);
    isWindowDrawn_ = false;
    drawn(std::nullopt);
}

void Renderer::drawn(const Area& area) {
    isDrawnSinceShown_ = true;
    if (!area) return unshown_.reset();
    if (!unshown_) return;
    for (const Bounds& rectangle : *area) addDamage(*unshown_, rectangle);
}

void Renderer::present() {
    const Bounds output = Bounds::at({}, layerSize_);
    const std::vector<Bounds> whole{output};
    backBuffer_.show(unshown_ ? *unshown_ : whole);
    constexpr std::size_t oldestKnown = 3;
    shownAreas_.push_back(std::exchange(unshown_, std::vector<Bounds>{}));
    if (shownAreas_.size() > oldestKnown) shownAreas_.erase(shownAreas_.begin());
    isDrawnSinceShown_ = false;
}

void Renderer::drawWhole(const Canvas& canvas, SDL_Texture* into) {
    const Bounds everything = Bounds::at({}, layerSize_);
    base_ = into;
    target(0, everything);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    drawWithin(canvas, nullptr);
    target(0, everything);
}

Bounds Renderer::clipOf(const Canvas& canvas, std::size_t index, const Bounds* region) const {
    // Where a region is drawn, the canvas has been read.
    return region ? changes_.next().clips[index].clippedTo(*region) : wholePixels(canvas.commands()[index].clip);
}

Bounds Renderer::groupClipOf(const Canvas& canvas, std::size_t index, const Bounds* region) const {
    const Bounds clip = clipOf(canvas, index, region);
    const Canvas::Operation operation = canvas.commands()[index].operation;
    if (!region || operation == Canvas::Operation::draw) return clip;
    // Beyond what it masks can touch, a group's layer stays clear and adds nothing where it is copied.
    return clip.clippedTo(changes_.next().groupReaches[index]);
}

void Renderer::drawCommand(const Canvas& canvas, std::size_t index, const Bounds* region, std::size_t depth,
                           int firstQuad, int endQuad) {
    if (region && !touches(changes_.next().reaches[index], *region)) return;
    const Bounds clip = clipOf(canvas, index, region);
    if (clip.isEmpty()) return;
    target(depth, clip);
    const Canvas::Command& command = canvas.commands()[index];
    drawQuads(canvas, command, modeOf(command.paint.blend), region, firstQuad, endQuad);
}

Renderer::Start Renderer::clearLayer(const Canvas& canvas, std::size_t begin, std::size_t depth, const Bounds& clip,
                                     const Bounds* region) {
    const auto& commands = canvas.commands();
    const std::size_t first = begin + 1;
    const Start from{first, first < commands.size() ? commands[first].firstVertex / 4 : 0};
    // Blended in the normal way onto clear pixels, a quad leaves its own colours there: the group's first, if it lies
    // upright on whole pixels, is drawn without blending, and only what it leaves is cleared. The first card of a
    // list, which covers most of its layer, saved the clearing of all of it.
    const auto written = [&]() -> std::optional<Bounds> {
        if (first >= commands.size() || commands[first].operation != Canvas::Operation::draw ||
            commands[first].paint.blend != Blend::normal || commands[first].vertexCount < 4) {
            return std::nullopt;
        }
        const Vertex* corners = &canvas.vertices()[from.quad * 4];
        const auto box = boxOf(corners);
        const auto isWhole = [](float value) { return value == std::round(value); };
        if (!box || !isUnturned(corners) || !isWhole(corners[0].x) || !isWhole(corners[0].y) || !isWhole(corners[2].x) ||
            !isWhole(corners[2].y)) {
            return std::nullopt;
        }
        const Bounds pixels = box->clippedTo(clipOf(canvas, first, region)).clippedTo(clip);
        return pixels.isEmpty() ? std::nullopt : std::optional(pixels);
    }();
    if (!written) {
        target(depth, clip);
        fill({0, 0, 0, 0});
        return from;
    }
    for (const Bounds& piece : piecesAround(clip, *written)) {
        if (piece.isEmpty()) continue;
        target(depth, piece);
        fill({0, 0, 0, 0});
    }
    target(depth, *written);
    // A picture not yet at hand leaves its pixels as they were: they are cleared after all.
    if (!drawQuads(canvas, commands[first], SDL_BLENDMODE_NONE, nullptr, from.quad, from.quad + 1)) fill({0, 0, 0, 0});
    return {first, from.quad + 1};
}

void Renderer::drawWithin(const Canvas& canvas, const Bounds* region, Start start, Start end,
                          const std::vector<MaskedGroup>* apart) {
    const auto& commands = canvas.commands();
    const std::vector<MaskedGroup> drawnApart =
        apart ? *apart : drawGroupsApart(canvas, region, start.command, end.command);
    auto nextApart = drawnApart.begin();
    std::size_t depth = 0;
    // Where a group's first quad was drawn as its layer was cleared, what follows it.
    Start resume = start;
    for (std::size_t index = start.command; index < commands.size() && index <= end.command; ++index) {
        const Canvas::Command& command = commands[index];
        const bool isLast = index == end.command;
        if (command.operation == Canvas::Operation::draw) {
            drawCommand(canvas, index, region, depth, index == resume.command ? resume.quad : command.firstVertex / 4,
                        isLast ? end.quad : std::numeric_limits<int>::max());
            continue;
        }
        if (isLast) break;
        const Bounds clip = groupClipOf(canvas, index, region);
        switch (command.operation) {
            case Canvas::Operation::draw: break;  // Drawn above.
            case Canvas::Operation::beginMask:
                if (nextApart != drawnApart.end() && nextApart->begin == index) {
                    target(0, nextApart->area);
                    copyLayer(nextApart->layer, nextApart->area, modeOf(Blend::normal));
                    index = nextApart++->end;
                    break;
                }
                if (const int end = region ? changes_.next().maskEnds[index] : -1;
                    end >= 0 && !touches(groupClipOf(canvas, end, region), *region)) {
                    index = end;
                    break;
                }
                // Nothing of a group shows outside its clip, as where a list has scrolled it away, and it took four
                // switches of layers all the same.
                if (clip.isEmpty()) {
                    index = endOfGroup(commands, index);
                    break;
                }
                resume = clearLayer(canvas, index, ++depth, clip, region);
                break;
            case Canvas::Operation::endMask:
                if (clip.isEmpty()) {
                    --depth;
                    break;
                }
                if (coversAll(canvas, command, clip)) {
                    target(depth, clip);
                    drawQuads(canvas, command, keepWhereOpaque(), region, command.firstVertex / 4);
                } else {
                    // The mask gets a layer of its own, so that what lies outside its picture is hidden too.
                    target(depth + 1, clip);
                    fill({0, 0, 0, 0});
                    drawQuads(canvas, command, SDL_BLENDMODE_NONE, region, command.firstVertex / 4);
                    target(depth, clip);
                    copyLayer(depth + 1, clip, keepWhereOpaque());
                }
                target(--depth, clip);
                copyLayer(depth + 1, clip, modeOf(Blend::normal));
                break;
        }
    }
}

bool Renderer::drawQuads(const Canvas& canvas, const Canvas::Command& command, SDL_BlendMode blend,
                         const Bounds* region, int firstQuad, int endQuad) {
    // Runs of quads that touch the region go out in one call each, with the few between two runs that the clip
    // leaves out: a call costs more than they do.
    constexpr int shortGap = 32;
    // Blended, a quad leaves the pixels as they are where its picture is wholly clear, whatever its tint. Only large
    // ones are asked: a small one costs little to draw, and mostly goes out in a call with its neighbours.
    constexpr double leastAsked = 128 * 128;
    // Not a mask drawn onto what it masks, whose clear pixels clear it.
    const bool mayBeClear =
        region && command.paint.picture && blend != SDL_BLENDMODE_NONE && blend != keepWhereOpaque();
    const auto isDrawn = [&](int quad) {
        if (!region) return true;
        const Bounds pixels = changes_.next().quadPixels[quad].clippedTo(*region);
        if (pixels.isEmpty()) return false;
        const Bounds& whole = changes_.next().quadPixels[quad];
        if (!mayBeClear || whole.width() * whole.height() < leastAsked) return true;
        const auto area = pictureAreaOf(&canvas.vertices()[quad * 4], pixels, false);
        return !area || !textures_.isClear(command.paint, *area);
    };
    // Drawn alone, within the pixels where its picture shows anything, if they are fewer than the region's: blended,
    // it leaves the others as they were, and the mansion's layers are clear over much of the sky above their roofs.
    const auto shownPart = [&](int quad) -> std::optional<Bounds> {
        const Bounds& whole = changes_.next().quadPixels[quad];
        if (!mayBeClear || whole.width() * whole.height() < leastAsked) return std::nullopt;
        const Bounds pixels = whole.clippedTo(*region);
        const Bounds shown = changes_.shownPixelsWithin(command.paint, &canvas.vertices()[quad * 4], pixels);
        return shown == pixels ? std::nullopt : std::optional(shown);
    };
    const int end = std::min(endQuad, (command.firstVertex + command.vertexCount) / 4);
    SDL_Texture* texture = nullptr;
    // Each quad is asked once, but for one that ends a run: its picture's cells answer again from what they keep.
    for (int quad = firstQuad; quad < end;) {
        while (quad < end && !isDrawn(quad)) ++quad;
        if (quad == end) break;
        const int first = quad;
        int last = quad;
        const auto shown = shownPart(first);
        for (++quad; !shown && quad < end && quad - last <= shortGap; ++quad) {
            if (!isDrawn(quad)) continue;
            if (shownPart(quad)) break;
            last = quad;
        }
        if (shown && shown->isEmpty()) continue;
        const int count = last + 1 - first;
        if (!texture && command.paint.picture) {
            texture = textures_.get(command.paint, canvas.vertices().subspan(first * 4, (end - first) * 4));
            if (!texture) return false;
            SDL_SetTextureBlendMode(texture, blend);
        } else if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
        }
        const int indexCount = count * 6;
        for (int corner = static_cast<int>(indices_.size()) / 6 * 4; std::ssize(indices_) < indexCount; corner += 4) {
            indices_.insert(indices_.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        if (texture) sampleFor(texture, canvas.vertices().subspan(first * 4, count * 4));
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&canvas.vertices()[first * 4]);
        SDL_Rect clip{};
        if (shown) {
            SDL_RenderGetClipRect(renderer_.get(), &clip);
            const SDL_Rect pixels = sdl::rectOf(*shown);
            SDL_RenderSetClipRect(renderer_.get(), &pixels);
        }
        SDL_RenderGeometry(renderer_.get(), texture, vertices, count * 4, indices_.data(), indexCount);
        if (shown) SDL_RenderSetClipRect(renderer_.get(), &clip);
    }
    return true;
}

void Renderer::sampleFor(SDL_Texture* texture, std::span<const Vertex> quads) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_ScaleMode mode = isTexelPerPixel(quads, width, height) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode current = SDL_ScaleModeLinear;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == mode) return;
    // SDL sets it at once, under what it has queued; and binds the texture behind its own back, which is safe only
    // when the texture is the next one drawn.
    SDL_RenderFlush(renderer_.get());
    SDL_SetTextureScaleMode(texture, mode);
}

void Renderer::target(std::size_t depth, const Bounds& clip) {
    while (layers_.size() < depth) {
        layers_.emplace_back(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               static_cast<int>(layerSize_.width),
                                               static_cast<int>(layerSize_.height)));
        // A layer is only ever copied pixel for pixel.
        if (layers_.back()) SDL_SetTextureScaleMode(layers_.back().get(), SDL_ScaleModeNearest);
    }
    SDL_Texture* layer = depth == 0 ? base_ : layers_[depth - 1].get();
    if (SDL_GetRenderTarget(renderer_.get()) != layer) {
        SDL_SetRenderTarget(renderer_.get(), layer);
        // The window is upside down to a layer, and SDL works out its scissor anew only when the rectangle changes.
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    }
    const SDL_Rect pixels = sdl::rectOf(clip);
    SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void Renderer::fill(Tint color) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), nullptr);
}

void Renderer::copyLayer(std::size_t from, const Bounds& area, SDL_BlendMode blend) {
    if (area.isEmpty()) return;
    const SDL_Rect pixels = sdl::rectOf(area);
    SDL_SetTextureBlendMode(layers_[from - 1].get(), blend);
    SDL_RenderCopy(renderer_.get(), layers_[from - 1].get(), &pixels, &pixels);
}

Bitmap Renderer::read() const {
    const Size size = outputSize();
    Bitmap bitmap{static_cast<int>(size.width), static_cast<int>(size.height)};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    for (Tint& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Renderer::dropTextures() {
    textures_.clear();
    layers_.clear();
    kept_.reset();
    backdrop_.clear();
    forget();
}

}  // namespace tavorin
