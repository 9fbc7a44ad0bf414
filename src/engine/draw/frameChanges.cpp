#include "engine/draw/frameChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/draw/backdrop.h"
#include "engine/draw/textures.h"

namespace tavorin {
namespace {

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

}  // namespace

void FrameChanges::read(const Canvas& canvas) {
    next_.read(canvas, [this](const Paint& paint, const Vertex* corners, const Bounds& pixels) {
        return shownPixelsOf(paint, corners, pixels);
    });
}

std::optional<std::vector<Bounds>> FrameChanges::damage(const Canvas& canvas, const Bounds& output) {
    covers_.clear();
    if (!isShownKnown_) return std::nullopt;
    // What covers hide is left out before the damage is weighed: a sky that scrolls behind a city changes every part of
    // the output, and shows above its roofs alone. Where what changed is a small share of the output, the search is
    // not worth its cost: the rectangles' own covers leave out what hides them, and a busy hall's frames took a fifth
    // longer with it.
    constexpr double leastSearched = 0.25;
    const std::vector<PartChange> changes = changesBetween(shown_, next_, output);
    std::vector<Bounds> damage;
    for (const PartChange& change : changes) addDamage(damage, change.pixels);
    if (areaOf(damage) > leastSearched * output.width() * output.height()) damage = unhiddenPartOf(canvas, changes, output);
    if (!isWorthDrawingInPart(next_, damage, output)) return std::nullopt;
    dropUnchanged(canvas, damage);
    return damage;
}

std::vector<Bounds> FrameChanges::unhiddenPartOf(const Canvas& canvas, const std::vector<PartChange>& changes,
                                                 const Bounds& output) {
    // Squares of the output are halved down to this side where covers may hide some of their pixels, each asking
    // their pictures' cells, at most this many times a frame.
    constexpr double leastSide = 16;
    constexpr int mostLooks = 4096;
    // Each rectangle is a pass over all that touches it: beyond a few, they saved next to no pixels and took longer.
    constexpr std::size_t mostPasses = 8;
    std::vector<Bounds> damage;
    if (changes.empty()) return damage;
    const int lowest = std::ranges::min(changes, {}, &PartChange::hiddenFrom).hiddenFrom;
    // The quads that may hide some of them: above the lowest, outside masks, opaque somewhere and large enough. Each
    // keeps its picture's cells, or none for a flat colour, as the squares ask of them thousands of times a frame.
    struct Cover {
        const PictureCells* cells;
        int quad, part;
        Bounds inside;
    };
    std::vector<Cover> covers;
    const auto& commands = canvas.commands();
    const Vertex* vertices = canvas.vertices().data();
    for (std::size_t index = 0; index < commands.size(); ++index) {
        const Canvas::Command& command = commands[index];
        if (command.operation != Canvas::Operation::draw || command.paint.blend != Blend::normal) continue;
        for (int quad = command.firstVertex / 4; quad < (command.firstVertex + command.vertexCount) / 4; ++quad) {
            // A quad within a mask shows only where its mask lets it, which nothing here asks.
            const int part = next_.quadParts[quad];
            if (part < 0 || part < lowest) continue;
            const Bounds inside = interiorOf(&vertices[quad * 4]).clippedTo(next_.clips[index]).clippedTo(output);
            if (inside.isEmpty() || inside.width() < leastSide || inside.height() < leastSide) continue;
            const auto area = coverage(&vertices[quad * 4], inside);
            const PictureCells* cells = command.paint.picture ? textures_.cellsOf(command.paint) : nullptr;
            if (!area || (command.paint.picture && (!cells || cells->isSeeThroughWithin(*area)))) continue;
            covers.push_back({cells, quad, part, inside});
        }
    }
    // A square whose changes all lie beneath a quad that hides all of it is left out; one that no such quad can hide
    // any of keeps its changes; any other is halved.
    double side = leastSide;
    std::size_t levels = 2;
    while (side < std::max(output.right, output.bottom)) side *= 2, ++levels;
    std::vector<std::vector<std::size_t>> changesAt(levels), coversAt(levels);
    for (std::size_t index = 0; index < changes.size(); ++index) changesAt[0].push_back(index);
    for (std::size_t index = 0; index < covers.size(); ++index) coversAt[0].push_back(index);
    int looks = 0;
    const auto look = [&](const auto& self, const Bounds& square, std::size_t level) -> void {
        const Bounds node = square.clippedTo(output);
        if (node.isEmpty()) return;
        std::vector<std::size_t>& here = changesAt[level + 1];
        here.clear();
        // What hides all of the square lies above all of its changes; what hides some of it, above one at least.
        int need = -1, least = std::numeric_limits<int>::max();
        for (const std::size_t change : changesAt[level]) {
            if (!touches(changes[change].pixels, node)) continue;
            here.push_back(change);
            need = std::max(need, changes[change].hiddenFrom);
            least = std::min(least, changes[change].hiddenFrom);
        }
        if (here.empty()) return;
        std::vector<std::size_t>& near = coversAt[level + 1];
        near.clear();
        bool mayHide = false;
        for (const std::size_t index : coversAt[level]) {
            const Cover& cover = covers[index];
            const Bounds piece = cover.inside.clippedTo(node);
            if (piece.isEmpty()) continue;
            // Where a change above it spans all of it here, it hides nothing, here or in any part of here.
            if (cover.part < least || std::ranges::any_of(here, [&](std::size_t change) {
                    return changes[change].hiddenFrom > cover.part && changes[change].pixels.clippedTo(piece) == piece;
                })) {
                continue;
            }
            near.push_back(index);
            const Vertex* corners = &vertices[cover.quad * 4];
            if (piece == node && cover.part >= need) {
                const auto area = coverage(corners, node);
                if (area && (!cover.cells || cover.cells->seeThroughWithin(*area) == 0)) return;
            }
            if (!mayHide) {
                const auto area = pictureAreaOf(corners, piece, false);
                mayHide = area && (!cover.cells || !cover.cells->isSeeThroughWithin(*area));
            }
        }
        if (!mayHide || square.width() <= leastSide || ++looks > mostLooks) {
            std::vector<Bounds> ofNode;
            for (const std::size_t change : here) addDamage(ofNode, changes[change].pixels.clippedTo(node));
            damage.insert(damage.end(), ofNode.begin(), ofNode.end());
            return;
        }
        const double half = square.width() / 2;
        for (const double y : {square.top, square.top + half}) {
            for (const double x : {square.left, square.left + half}) self(self, {x, y, x + half, y + half}, level + 1);
        }
    };
    look(look, {0, 0, side, side}, 0);
    // Where nothing can hide any of them, the changes are merged as they always were.
    return looks == 0 ? damage : fewRectanglesOf(std::move(damage), mostPasses);
}

Bounds FrameChanges::shownPixelsOf(const Paint& paint, const Vertex* corners, const Bounds& pixels) {
    return shownPixels(paint, corners, pixels, false);
}

Bounds FrameChanges::shownPixelsWithin(const Paint& paint, const Vertex* corners, const Bounds& pixels) {
    return shownPixels(paint, corners, pixels, true);
}

Bounds FrameChanges::shownPixels(const Paint& paint, const Vertex* corners, const Bounds& pixels, bool within) {
    // Small ones cost little to draw again, and each asked takes a few looks at its picture's cells. A blurred picture
    // spreads beyond what it shows.
    constexpr double leastAsked = 64 * 64;
    if (paint.blurRadius > 0 || pixels.width() * pixels.height() < leastAsked) return pixels;
    const Vertex &origin = corners[0], &across = corners[1], &down = corners[3];
    if (!laysPictureUnturned(corners) || origin.x == across.x || origin.y == down.y || origin.u == across.u || origin.v == down.v) {
        return pixels;
    }
    Bounds texels{std::min(origin.u, across.u), std::min(origin.v, down.v), std::max(origin.u, across.u),
                  std::max(origin.v, down.v)};
    if (within) {
        // The part of the picture under the pixels' edges: their centres, and the texels smoothed into them, lie
        // within it, and the cells count a texel more on every side.
        const auto u = [&](double x) {
            return origin.u + (x - origin.x) / (across.x - origin.x) * (across.u - origin.u);
        };
        const auto v = [&](double y) { return origin.v + (y - origin.y) / (down.y - origin.y) * (down.v - origin.v); };
        texels =
            texels.clippedTo({std::min(u(pixels.left), u(pixels.right)), std::min(v(pixels.top), v(pixels.bottom)),
                              std::max(u(pixels.left), u(pixels.right)), std::max(v(pixels.top), v(pixels.bottom))});
        if (texels.isEmpty()) return pixels;
    }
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

void FrameChanges::dropUnchanged(const Canvas& canvas, std::vector<Bounds>& regions) {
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
            const auto rest = piecesAround(region, *hidden);
            // A part hidden in the middle would leave four pieces, which cost more than it saves. One along an edge
            // leaves three, as a dialog's panel does of the row of moving icons behind its top.
            const auto pieces = std::ranges::count_if(rest, [](const Bounds& piece) { return !piece.isEmpty(); });
            const auto drawRest = [&] {
                ++cuts;
                for (const Bounds& piece : rest) {
                    if (!piece.isEmpty()) regions.push_back(piece);
                }
            };
            const auto hiddenCover = pieces <= 3 ? coverOf(canvas, *hidden) : std::nullopt;
            if (hiddenCover && isUnchanged(*hidden, next_.quadParts[hiddenCover->quad])) {
                drawRest();
                continue;
            }
            // Where nothing hides the whole region, the part that such a picture hides is drawn from it up, and not
            // from beneath all: a glow that reaches from a page onto the bar below it drew the screen under the page.
            if (!cover && hiddenCover) {
                regions.push_back(*hidden);
                drawRest();
                continue;
            }
        }
        covers_.emplace_back(region, cover);
        changed.push_back(region);
    }
    regions = std::move(changed);
}

std::optional<Bounds> FrameChanges::hiddenPartOf(const Canvas& canvas, const Bounds& region) {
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

bool FrameChanges::isUnchanged(const Bounds& region, int coverPart) const {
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

std::optional<FrameChanges::Start> FrameChanges::coverOf(const Canvas& canvas, const Bounds& region) {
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

std::vector<FrameChanges::Keep> FrameChanges::backdropsToKeep(const Canvas& canvas, std::vector<Bounds>& regions,
                                                              Backdrop& copies, const Bounds& output) {
    // A copy is taken at most this often, as reading the window waits for the driver; it pays only where it stands for
    // a few parts, and lasts while what moves stays this far within it.
    constexpr int keepsEvery = 8;
    constexpr std::ptrdiff_t leastHeld = 3;
    constexpr double margin = 32;
    if (++framesSinceKept_ < keepsEvery || !isShownKnown_) return {};
    framesSinceKept_ = 0;
    std::vector<Keep> keeps;
    // The largest first: a copy of a band of glowing buttons serves the smaller regions within it as well, which would
    // otherwise take their copies first and leave it none that does not overlap theirs.
    std::vector<std::size_t> order(regions.size());
    for (std::size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::stable_sort(order, std::greater<>(), [&](std::size_t index) { return areaOf(regions[index]); });
    for (const std::size_t index : order) {
        Bounds& region = regions[index];
        // A copy that holds all beneath what changed there serves as well as a new one would.
        if (const auto held = copies.partAbove(region, next_); held && *held >= firstChangeWithin(region)) continue;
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

std::optional<std::size_t> FrameChanges::firstChangeWithin(const Bounds& area) const {
    const std::vector<Footprint>&before = shown_.parts, &after = next_.parts;
    for (std::size_t old = 0, now = 0;; ++old, ++now) {
        while (old < before.size() && !touches(before[old].pixels, area)) ++old;
        while (now < after.size() && !touches(after[now].pixels, area)) ++now;
        if (now == after.size()) return std::nullopt;
        if (old == before.size() || before[old].key != after[now].key) return now;
    }
}

std::vector<FrameChanges::Pass> FrameChanges::passesOf(const Canvas& canvas, const std::vector<Bounds>& regions,
                                                       const std::vector<Keep>& keeps, Backdrop* copies) {
    std::vector<Pass> passes;
    for (std::size_t index = 0; index < regions.size(); ++index) {
        if (std::ranges::find(keeps, index, &Keep::region) != keeps.end()) continue;
        const Bounds& region = regions[index];
        // What lies beneath an opaque rectangle over the whole region is not drawn at all.
        const auto known = std::ranges::find(covers_, region, &decltype(covers_)::value_type::first);
        const auto cover = known != covers_.end() ? known->second : coverOf(canvas, region);
        std::uint64_t copy = 0;
        auto above = copies ? copies->partAbove(region, next_, &copy) : std::nullopt;
        if (above && cover && static_cast<int>(*above) <= next_.quadParts[cover->quad]) above.reset();
        passes.push_back({index, cover, above, copy});
    }
    return passes;
}

std::optional<std::vector<Bounds>> lag(const std::vector<Bounds>& damage, int age,
                                       std::span<const std::optional<std::vector<Bounds>>> drawn) {
    if (age - 1 > std::ssize(drawn)) return std::nullopt;
    std::vector<Bounds> regions = damage;
    for (auto area = drawn.end() - (age - 1); area != drawn.end(); ++area) {
        if (!*area) return std::nullopt;
        for (const Bounds& rectangle : **area) addDamage(regions, rectangle);
    }
    return regions;
}

}  // namespace tavorin
