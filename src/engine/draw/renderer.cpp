#include "engine/draw/renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));

SDL_BlendMode factors(SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha,
                      SDL_BlendFactor targetAlpha) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, targetAlpha,
                                      SDL_BLENDOPERATION_ADD);
}

/// All colours are premultiplied.
SDL_BlendMode modeOf(Blend blend) {
    constexpr auto zero = SDL_BLENDFACTOR_ZERO, one = SDL_BLENDFACTOR_ONE, rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
        case Blend::add: return factors(one, one, zero, one);
        case Blend::multiply: return factors(SDL_BLENDFACTOR_DST_COLOR, rest, zero, one);
        case Blend::screen: return factors(one, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, zero, one);
        case Blend::normal: break;
    }
    return factors(one, rest, one, rest);
}

SDL_BlendMode keepWhereOpaque() {
    return factors(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

/// The most frames that are drawn whole without comparing them, after a run of frames that changed all over.
constexpr int longestBackOff = 31;

/// Where a quad whose picture is stretched evenly over it takes the colours of the centres of `region`'s pixels from:
/// the part of its picture, 0 to 1 across and down. Nothing for any other quad, and, if it must `cover` the region, for
/// one that does not lie over every pixel of it.
std::optional<Bounds> pictureAreaOf(const Vertex* corners, const Bounds& region, bool covers) {
    const Vertex &origin = corners[0], &across = corners[1], &down = corners[3];
    // Its picture is stretched over it evenly only if the corners make a parallelogram there too. Summed in doubles,
    // which hold the sum of floats exactly: in floats, an upright quad at a fraction of a pixel could miss by a hair.
    const auto isSum = [](double far, double across, double down, double origin) {
        return far == across + down - origin;
    };
    const bool isEven = isSum(corners[2].x, across.x, down.x, origin.x) &&
                        isSum(corners[2].y, across.y, down.y, origin.y) &&
                        isSum(corners[2].u, across.u, down.u, origin.u) && isSum(corners[2].v, across.v, down.v, origin.v);
    if (!isEven || region.isEmpty()) return std::nullopt;
    const double acrossX = across.x - origin.x, acrossY = across.y - origin.y;
    const double downX = down.x - origin.x, downY = down.y - origin.y;
    const double determinant = acrossX * downY - downX * acrossY;
    if (determinant == 0) return std::nullopt;
    std::optional<Bounds> area;
    // The centres of the region's corner pixels: the picture is mapped evenly, so what lies between comes from
    // between them.
    for (const double x : {region.left + 0.5, region.right - 0.5}) {
        for (const double y : {region.top + 0.5, region.bottom - 0.5}) {
            const double s = ((x - origin.x) * downY - (y - origin.y) * downX) / determinant;
            const double t = ((y - origin.y) * acrossX - (x - origin.x) * acrossY) / determinant;
            if (covers && (s <= 0 || s >= 1 || t <= 0 || t >= 1)) return std::nullopt;
            const double u = origin.u + s * (across.u - origin.u) + t * (down.u - origin.u);
            const double v = origin.v + s * (across.v - origin.v) + t * (down.v - origin.v);
            const Bounds point{u, v, u, v};
            area = area ? area->united(point) : point;
        }
    }
    return area;
}

/// Where an upright quad of opaque tints, over every pixel of `region`, takes the colours of those pixels from.
/// Nothing for any other quad.
std::optional<Bounds> coverage(const Vertex* corners, const Bounds& region) {
    const Vertex &origin = corners[0], &across = corners[1], &down = corners[3];
    const bool isUpright = (origin.y == across.y && origin.x == down.x) || (origin.x == across.x && origin.y == down.y);
    if (!isUpright) return std::nullopt;
    for (int k = 0; k < 4; ++k) {
        if (corners[k].tint.a != 255) return std::nullopt;
    }
    return pictureAreaOf(corners, region, true);
}

/// The whole pixels whose centres lie inside a quad's box.
Bounds interiorOf(const Vertex* corners) {
    const auto box = boxOf(corners);
    if (!box) return {};
    return {std::floor(box->left - 0.5) + 1, std::floor(box->top - 0.5) + 1, std::ceil(box->right - 0.5),
            std::ceil(box->bottom - 0.5)};
}

SDL_Renderer* createRenderer(SDL_Window* window, bool waitsForDisplay) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Before threads can race to do it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer) throw std::runtime_error(fmt::format("cannot draw with OpenGL: {}", SDL_GetError()));
    return renderer;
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
    isShownKnown_ = false;
    isKept_ = false;
    isWindowDrawn_ = false;
    shownAreas_.clear();
    unshown_.reset();
}

void Renderer::draw(const Canvas& canvas) {
    if (const Size size = outputSize(); size != std::exchange(layerSize_, size)) {
        layers_.clear();
        kept_.reset();
        backdrop_.clear();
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
        next_.read(canvas, [this](const Paint& paint, const Vertex* corners, const Bounds& pixels) {
            return shownPixelsOf(paint, corners, pixels);
        });
        drawChanges(canvas, age);
        std::swap(shown_, next_);
        isShownKnown_ = true;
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
    auto damage = isShownKnown_ ? damageBetween(shown_, next_, output) : std::nullopt;
    if (isShownKnown_ && !damage) {
        // A frame that changed all over is usually followed by more: for a while, they are drawn straight away.
        framesUncompared_ = std::exchange(backOff_, std::min(backOff_ * 2 + 1, longestBackOff));
        isKept_ = false;
    } else if (damage) {
        backOff_ = 0;
    }
    covers_.clear();
    if (damage) dropUnchanged(canvas, *damage);
    Area regions = damage && age > 0 && isWindowDrawn_ ? lag(*damage, age) : std::nullopt;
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

Bounds Renderer::shownPixelsOf(const Paint& paint, const Vertex* corners, const Bounds& pixels) {
    // Small ones cost little to draw again, and each asked takes a few looks at its picture's cells. A blurred picture
    // spreads beyond what it shows.
    constexpr double leastAsked = 64 * 64;
    if (paint.blurRadius > 0 || pixels.width() * pixels.height() < leastAsked) return pixels;
    const Vertex &origin = corners[0], &across = corners[1], &far = corners[2], &down = corners[3];
    const bool isUpright = origin.y == across.y && origin.v == across.v && origin.x == down.x && origin.u == down.u &&
                           far.x == across.x && far.u == across.u && far.y == down.y && far.v == down.v;
    if (!isUpright || origin.x == across.x || origin.y == down.y || origin.u == across.u || origin.v == down.v) {
        return pixels;
    }
    const Bounds texels{std::min(origin.u, across.u), std::min(origin.v, down.v), std::max(origin.u, across.u),
                        std::max(origin.v, down.v)};
    const auto shown = textures_.shownPartOf(paint, texels);
    if (!shown) return pixels;
    if (shown->isEmpty()) return {};
    // Back from the picture to the output, where it lies along the quad's sides; a pixel is spared for rounding.
    const auto x = [&](double u) { return origin.x + (u - origin.u) / (across.u - origin.u) * (across.x - origin.x); };
    const auto y = [&](double v) { return origin.y + (v - origin.v) / (down.v - origin.v) * (down.y - origin.y); };
    const double left = std::min(x(shown->left), x(shown->right)), right = std::max(x(shown->left), x(shown->right));
    const double top = std::min(y(shown->top), y(shown->bottom)), bottom = std::max(y(shown->top), y(shown->bottom));
    return Bounds{std::floor(left) - 1, std::floor(top) - 1, std::ceil(right) + 1, std::ceil(bottom) + 1}.clippedTo(
        pixels);
}

Renderer::Area Renderer::lag(const std::vector<Bounds>& damage, int age) const {
    if (age - 1 > std::ssize(shownAreas_)) return std::nullopt;
    std::vector<Bounds> regions = damage;
    for (auto area = shownAreas_.end() - (age - 1); area != shownAreas_.end(); ++area) {
        if (!*area) return std::nullopt;
        for (const Bounds& rectangle : **area) addDamage(regions, rectangle);
    }
    return regions;
}

void Renderer::dropUnchanged(const Canvas& canvas, std::vector<Bounds>& regions) {
    // A region is cut at most this many times where part of it is hidden, as each piece costs a pass of its own, and
    // only when it is large enough for the part left out to outweigh that.
    constexpr int mostCuts = 8;
    constexpr double leastCut = 64 * 64;
    int cuts = 0;
    std::vector<Bounds> changed;
    for (std::size_t next = 0; next < regions.size(); ++next) {
        const Bounds region = regions[next];
        const auto cover = coverOf(canvas, region);
        if (cover && isUnchanged(region, next_.quadParts[cover->quad])) continue;
        // Where an opaque picture that looks as it did hides part of the region, only the rest is drawn, as under a
        // dialog over something that moves.
        const bool mayCut = cuts < mostCuts && region.width() * region.height() >= leastCut;
        if (const auto hidden = mayCut ? hiddenPartOf(canvas, region) : std::nullopt) {
            const Bounds rest[] = {{region.left, region.top, region.right, hidden->top},
                                   {region.left, hidden->bottom, region.right, region.bottom},
                                   {region.left, hidden->top, hidden->left, hidden->bottom},
                                   {hidden->right, hidden->top, region.right, hidden->bottom}};
            // A part hidden in the middle would leave four pieces, which cost more than it saves. One along an edge
            // leaves three, as a dialog's panel does of the row of moving icons behind its top.
            const auto pieces = std::ranges::count_if(rest, [](const Bounds& piece) { return !piece.isEmpty(); });
            const auto hiddenCover = pieces <= 3 ? coverOf(canvas, *hidden) : std::nullopt;
            if (hiddenCover && isUnchanged(*hidden, next_.quadParts[hiddenCover->quad])) {
                ++cuts;
                for (const Bounds& piece : rest) {
                    if (!piece.isEmpty()) regions.push_back(piece);
                }
                continue;
            }
            // Where nothing hides the whole region, the part that such a picture hides is drawn from it up, and not
            // from beneath all: a glow that reaches from a page onto the bar below it drew the screen under the page.
            if (!cover && hiddenCover) {
                ++cuts;
                regions.push_back(*hidden);
                for (const Bounds& piece : rest) {
                    if (!piece.isEmpty()) regions.push_back(piece);
                }
                continue;
            }
        }
        covers_.emplace_back(region, cover);
        changed.push_back(region);
    }
    regions = std::move(changed);
}

std::optional<Bounds> Renderer::hiddenPartOf(const Canvas& canvas, const Bounds& region) {
    const double least = std::max(region.width() * region.height() / 4, 16.0 * 16.0);
    const auto& commands = canvas.commands();
    const Vertex* vertices = canvas.vertices().data();
    int depth = 0;
    for (std::size_t index = commands.size(); index-- > 0;) {
        const Canvas::Command& command = commands[index];
        if (command.operation != Canvas::Operation::draw) {
            depth += command.operation == Canvas::Operation::endMask ? 1 : -1;
            continue;
        }
        if (depth > 0 || command.paint.blend != Blend::normal || !touches(next_.reaches[index], region)) continue;
        const int first = command.firstVertex / 4, end = (command.firstVertex + command.vertexCount) / 4;
        for (int quad = end - 1; quad >= first; --quad) {
            if (!touches(next_.quadPixels[quad], region)) continue;
            const Bounds inside = interiorOf(&vertices[quad * 4]).clippedTo(region).clippedTo(next_.clips[index]);
            if (inside.isEmpty() || inside == region || inside.width() * inside.height() < least) continue;
            const auto area = coverage(&vertices[quad * 4], inside);
            if (area && (!command.paint.picture || textures_.isOpaque(command.paint, *area))) return inside;
        }
    }
    return std::nullopt;
}

bool Renderer::isUnchanged(const Bounds& region, int coverPart) const {
    if (coverPart < 0) return false;
    const std::vector<Footprint>&before = shown_.parts, &after = next_.parts;
    const auto below = [&](const std::vector<Footprint>& parts, int place) {
        while (place >= 0 && !touches(parts[place].pixels, region)) --place;
        return place;
    };
    // From the top down, as far as the cover.
    for (int old = below(before, static_cast<int>(before.size()) - 1),
             now = below(after, static_cast<int>(after.size()) - 1);
         now >= coverPart; old = below(before, old - 1), now = below(after, now - 1)) {
        if (old < 0 || before[old].key != after[now].key) return false;
        if (now == coverPart) return true;
    }
    return false;
}

void Renderer::drawRegions(const Canvas& canvas, std::vector<Bounds>& regions, SDL_Texture* into) {
    base_ = into;
    // Copies of the window's pixels serve the window alone. They are all read at once, as reading waits until
    // everything drawn before is done.
    const std::vector<Keep> keeps = into ? std::vector<Keep>{} : backdropsToKeep(canvas, regions);
    for (const Keep& keep : keeps) {
        target(0, keep.area);
        drawUpTo(canvas, keep.area, keep.cover, startOf(keep.above));
    }
    for (const Keep& keep : keeps) backdrop_.keep(keep.area, keep.above, next_, layerSize_);
    for (const Keep& keep : keeps) {
        target(0, keep.area);
        drawWithin(canvas, &keep.area, startOf(keep.above));
    }
    std::vector<Pass> passes;
    for (std::size_t index = 0; index < regions.size(); ++index) {
        if (std::ranges::find(keeps, index, &Keep::region) != keeps.end()) continue;
        const Bounds& region = regions[index];
        // What lies beneath an opaque rectangle over the whole region is not drawn at all.
        const auto known = std::ranges::find(covers_, region, &decltype(covers_)::value_type::first);
        const auto cover = known != covers_.end() ? known->second : coverOf(canvas, region);
        auto above = into ? std::nullopt : backdrop_.partAbove(region, next_);
        if (above && cover && static_cast<int>(*above) <= next_.quadParts[cover->quad]) above.reset();
        passes.push_back({index, cover, above, std::nullopt});
    }
    drawGroupsApartAcross(canvas, regions, passes);
    for (const Pass& pass : passes) {
        const Bounds& region = regions[pass.region];
        const auto* apart = pass.apart ? &*pass.apart : nullptr;
        target(0, region);
        if (pass.above) {
            backdrop_.copyInto(region);
            drawWithin(canvas, &region, startOf(*pass.above), toTheEnd, apart);
            continue;
        }
        drawUpTo(canvas, region, pass.cover, toTheEnd, apart);
    }
}

void Renderer::drawGroupsApartAcross(const Canvas& canvas, const std::vector<Bounds>& regions,
                                     std::vector<Pass>& passes) {
    // A region that overlaps another is left to draw its own: the groups that the other draws one by one, in the
    // first layers, would draw over those waiting there for it.
    std::vector<MaskedGroup> all;
    for (Pass& pass : passes) {
        const Bounds& region = regions[pass.region];
        const bool overlaps = std::ranges::any_of(
            regions, [&](const Bounds& other) { return &other != &region && touches(other, region); });
        if (overlaps) continue;
        const Start start = pass.above ? startOf(*pass.above)
                            : pass.cover ? Start{pass.cover->command, pass.cover->quad + 1}
                                         : Start{};
        pass.apart = groupsApart(canvas, &region, start.command, toTheEnd.command);
        all.insert(all.end(), pass.apart->begin(), pass.apart->end());
    }
    if (!isWorthDrawingTogether(all)) {
        for (Pass& pass : passes) pass.apart.reset();
        return;
    }
    drawTogether(canvas, all);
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
    return part < next_.starts.size() ? next_.starts[part] : toTheEnd;
}

std::vector<Renderer::Keep> Renderer::backdropsToKeep(const Canvas& canvas, std::vector<Bounds>& regions) {
    // A copy is taken at most this often, as reading the window waits for the driver; it pays only where it stands for
    // a few parts, and lasts while what moves stays this far within it.
    constexpr int keepsEvery = 8;
    constexpr std::ptrdiff_t leastHeld = 3;
    constexpr double margin = 32;
    if (++framesSinceKept_ < keepsEvery || !isShownKnown_) return {};
    framesSinceKept_ = 0;
    const Bounds output = Bounds::at({}, layerSize_);
    std::vector<Keep> keeps;
    for (std::size_t index = 0; index < regions.size(); ++index) {
        Bounds& region = regions[index];
        if (backdrop_.partAbove(region, next_)) continue;
        const Bounds widened = region.grown(margin).clippedTo(output);
        const bool isApart = std::ranges::none_of(
            regions, [&](const Bounds& other) { return &other != &region && touches(other, widened); });
        const Bounds area = isApart ? widened : region;
        if (std::ranges::any_of(keeps, [&](const Keep& keep) { return touches(keep.area, area); })) continue;
        const auto above = firstChangeWithin(area);
        const auto cover = above ? coverOf(canvas, area) : std::nullopt;
        const std::size_t from = cover ? static_cast<std::size_t>(next_.quadParts[cover->quad]) : 0;
        if (!above || from >= *above) continue;
        const auto held = std::ranges::count_if(std::span(next_.parts).subspan(from, *above - from),
                                                [&](const Footprint& part) { return touches(part.pixels, area); });
        if (held < leastHeld) continue;
        region = area;
        keeps.push_back({index, area, *above, cover});
    }
    return keeps;
}

std::optional<std::size_t> Renderer::firstChangeWithin(const Bounds& area) const {
    const std::vector<Footprint>&before = shown_.parts, &after = next_.parts;
    for (std::size_t old = 0, now = 0;; ++old, ++now) {
        while (old < before.size() && !touches(before[old].pixels, area)) ++old;
        while (now < after.size() && !touches(after[now].pixels, area)) ++now;
        if (now == after.size()) return std::nullopt;
        if (old == before.size() || before[old].key != after[now].key) return now;
    }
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

std::optional<Renderer::Start> Renderer::coverOf(const Canvas& canvas, const Bounds& region) {
    const auto& commands = canvas.commands();
    const Vertex* vertices = canvas.vertices().data();
    std::optional<Start> cover;
    int depth = 0;
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const Canvas::Command& command = commands[index];
        if (command.operation != Canvas::Operation::draw) {
            depth += command.operation == Canvas::Operation::beginMask ? 1 : -1;
            continue;
        }
        if (depth > 0 || command.paint.blend != Blend::normal) continue;
        if (next_.reaches[index].clippedTo(region) != region || next_.clips[index].clippedTo(region) != region) {
            continue;
        }
        const int first = command.firstVertex / 4, end = (command.firstVertex + command.vertexCount) / 4;
        for (int quad = end - 1; quad >= first; --quad) {
            const auto area = coverage(&vertices[quad * 4], region);
            if (!area || (command.paint.picture && !textures_.isOpaque(command.paint, *area))) continue;
            cover = Start{index, quad};
            break;
        }
    }
    return cover;
}

Bounds Renderer::clipOf(const Canvas& canvas, std::size_t index, const Bounds* region) const {
    // Where a region is drawn, the canvas has been read.
    return region ? next_.clips[index].clippedTo(*region) : wholePixels(canvas.commands()[index].clip);
}

Bounds Renderer::groupClipOf(const Canvas& canvas, std::size_t index, const Bounds* region) const {
    const Bounds clip = clipOf(canvas, index, region);
    const Canvas::Operation operation = canvas.commands()[index].operation;
    if (!region || operation == Canvas::Operation::draw) return clip;
    // Beyond what it masks can touch, a group's layer stays clear and adds nothing where it is copied.
    return clip.clippedTo(next_.groupReaches[index]);
}

void Renderer::drawCommand(const Canvas& canvas, std::size_t index, const Bounds* region, std::size_t depth,
                           int firstQuad, int endQuad) {
    if (region && !touches(next_.reaches[index], *region)) return;
    const Bounds clip = clipOf(canvas, index, region);
    if (clip.isEmpty()) return;
    target(depth, clip);
    const Canvas::Command& command = canvas.commands()[index];
    drawQuads(canvas, command, modeOf(command.paint.blend), region, firstQuad, endQuad);
}

std::vector<Renderer::MaskedGroup> Renderer::groupsApart(const Canvas& canvas, const Bounds* region, std::size_t first,
                                                         std::size_t end) const {
    const auto& commands = canvas.commands();
    std::vector<MaskedGroup> groups;
    std::vector<Bounds> drawnAlone;
    int depth = 0;
    std::size_t begin = 0;
    bool hasMasksWithin = false;
    for (std::size_t index = first; index < std::min(end, commands.size()); ++index) {
        if (commands[index].operation == Canvas::Operation::beginMask) {
            if (depth++ == 0)
                begin = index, hasMasksWithin = false;
            else
                hasMasksWithin = true;
        }
        if (commands[index].operation != Canvas::Operation::endMask || --depth > 0) continue;
        // Where a region is drawn, the canvas has been read.
        if (region && !touches(next_.clips[index], *region)) continue;
        const Bounds area = groupClipOf(canvas, index, region);
        // What it masks does not reach the region: its layer would stay clear.
        if (region && area.isEmpty()) continue;
        const auto overlaps = [&](const Bounds& other) { return !other.clippedTo(area).isEmpty(); };
        // Drawn on its own, a group uses the first layers, where a later group that it overlaps would wait.
        if (hasMasksWithin || area.isEmpty() || std::ranges::any_of(drawnAlone, overlaps)) {
            drawnAlone.push_back(area);
            continue;
        }
        // Groups that overlap wait in different layers, as the halves of a ring do, whose edges share a pixel.
        std::size_t layer = 1;
        for (const MaskedGroup& other : groups) {
            if (overlaps(other.area)) layer = std::max(layer, other.layer + 1);
        }
        groups.push_back({begin, index, area, layer, coversAll(canvas, commands[index], area), region});
    }
    return groups;
}

bool Renderer::coversAll(const Canvas& canvas, const Canvas::Command& mask, const Bounds& clip) {
    return mask.vertexCount == 4 && !clip.isEmpty() &&
           pictureAreaOf(&canvas.vertices()[mask.firstVertex], clip, true).has_value();
}

std::vector<Renderer::MaskedGroup> Renderer::drawGroupsApart(const Canvas& canvas, const Bounds* region,
                                                             std::size_t first, std::size_t end) {
    std::vector<MaskedGroup> groups = groupsApart(canvas, region, first, end);
    if (!isWorthDrawingTogether(groups)) return {};
    drawTogether(canvas, groups);
    std::ranges::sort(groups, {}, &MaskedGroup::begin);
    return groups;
}

bool Renderer::isWorthDrawingTogether(std::vector<MaskedGroup>& groups) {
    std::ranges::stable_sort(groups, {}, &MaskedGroup::layer);
    // Unless a layer holds several, they switch as often as drawn one by one, and in more layers.
    return groups.size() > (groups.empty() ? 0 : groups.back().layer);
}

void Renderer::drawTogether(const Canvas& canvas, const std::vector<MaskedGroup>& groups) {
    // Drawn one by one, a masked group switches between layers four times, and the software driver has its threads
    // finish what they draw at each switch. Groups are drawn together instead, layer by layer: their contents into
    // their layer, each mask that lies over all of its group straight onto it, the others into the layer after the
    // last and from there onto their contents; each is then copied in its turn.
    const std::size_t masks = groups.back().layer + 1;
    const auto& commands = canvas.commands();
    for (auto layer = groups.begin(); layer != groups.end();) {
        const auto next = std::ranges::find_if(layer, groups.end(),
                                               [&](const MaskedGroup& group) { return group.layer != layer->layer; });
        const std::span<const MaskedGroup> together(layer, next);
        const auto isLayered = [](const MaskedGroup& group) { return !group.isMaskOverAll; };
        for (const MaskedGroup& group : together) {
            target(group.layer, group.area);
            fill({0, 0, 0, 0});
            for (std::size_t index = group.begin + 1; index < group.end; ++index) {
                drawCommand(canvas, index, group.region, group.layer, commands[index].firstVertex / 4);
            }
            if (group.isMaskOverAll) {
                target(group.layer, group.area);
                drawQuads(canvas, commands[group.end], keepWhereOpaque(), group.region,
                          commands[group.end].firstVertex / 4);
            }
        }
        for (const MaskedGroup& group : together | std::views::filter(isLayered)) {
            target(masks, group.area);
            fill({0, 0, 0, 0});
            drawQuads(canvas, commands[group.end], SDL_BLENDMODE_NONE, group.region,
                      commands[group.end].firstVertex / 4);
        }
        for (const MaskedGroup& group : together | std::views::filter(isLayered)) {
            target(group.layer, group.area);
            copyLayer(masks, group.area, keepWhereOpaque());
        }
        layer = next;
    }
}

void Renderer::drawWithin(const Canvas& canvas, const Bounds* region, Start start, Start end,
                          const std::vector<MaskedGroup>* apart) {
    const auto& commands = canvas.commands();
    const std::vector<MaskedGroup> drawnApart =
        apart ? *apart : drawGroupsApart(canvas, region, start.command, end.command);
    auto nextApart = drawnApart.begin();
    std::size_t depth = 0;
    for (std::size_t index = start.command; index < commands.size() && index <= end.command; ++index) {
        const Canvas::Command& command = commands[index];
        const bool isLast = index == end.command;
        if (command.operation == Canvas::Operation::draw) {
            drawCommand(canvas, index, region, depth, index == start.command ? start.quad : command.firstVertex / 4,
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
                if (const int end = region ? next_.maskEnds[index] : -1;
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
                target(++depth, clip);
                fill({0, 0, 0, 0});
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

void Renderer::drawQuads(const Canvas& canvas, const Canvas::Command& command, SDL_BlendMode blend,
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
        const Bounds pixels = next_.quadPixels[quad].clippedTo(*region);
        if (pixels.isEmpty()) return false;
        const Bounds& whole = next_.quadPixels[quad];
        if (!mayBeClear || whole.width() * whole.height() < leastAsked) return true;
        const auto area = pictureAreaOf(&canvas.vertices()[quad * 4], pixels, false);
        return !area || !textures_.isClear(command.paint, *area);
    };
    const int end = std::min(endQuad, (command.firstVertex + command.vertexCount) / 4);
    SDL_Texture* texture = nullptr;
    // Each quad is asked once: whether its picture is clear within the region takes a look at the picture's cells.
    for (int quad = firstQuad; quad < end;) {
        while (quad < end && !isDrawn(quad)) ++quad;
        if (quad == end) break;
        const int first = quad;
        int last = quad;
        for (++quad; quad < end && quad - last <= shortGap; ++quad) {
            if (isDrawn(quad)) last = quad;
        }
        const int count = last + 1 - first;
        if (!texture && command.paint.picture) {
            texture = textures_.get(command.paint, canvas.vertices().subspan(first * 4, (end - first) * 4));
            if (!texture) return;
            SDL_SetTextureBlendMode(texture, blend);
        } else if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
        }
        const int indexCount = count * 6;
        for (int corner = static_cast<int>(indices_.size()) / 6 * 4; std::ssize(indices_) < indexCount; corner += 4) {
            indices_.insert(indices_.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&canvas.vertices()[first * 4]);
        SDL_RenderGeometry(renderer_.get(), texture, vertices, count * 4, indices_.data(), indexCount);
    }
}

void Renderer::target(std::size_t depth, const Bounds& clip) {
    while (layers_.size() < depth) {
        layers_.emplace_back(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               static_cast<int>(layerSize_.width),
                                               static_cast<int>(layerSize_.height)));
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
