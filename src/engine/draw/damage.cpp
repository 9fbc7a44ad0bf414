#include "engine/draw/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

/// More rectangles than this cost more in passes over the frame than they save in pixels.
constexpr std::size_t mostRectangles = 16;
/// Damage beyond this share of the output is drawn as a whole frame, unless it draws far fewer pixels in part.
constexpr double mostOfTheOutput = 0.5;
/// Two rectangles closer than this are drawn as one.
constexpr double smallWaste = 32 * 32;

class Digest {
public:
    void add(std::uint64_t word) {
        value_ ^= word;
        value_ = (value_ ^ (value_ >> 30)) * 0xbf58476d1ce4e5b9;
        value_ = (value_ ^ (value_ >> 27)) * 0x94d049bb133111eb;
        value_ ^= value_ >> 31;
    }
    void add(const Bounds& pixels) {
        const auto whole = [](double value) {
            return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::clamp(value, -1e9, 1e9)));
        };
        add(std::uint64_t{whole(pixels.left)} << 32 | whole(pixels.top));
        add(std::uint64_t{whole(pixels.right)} << 32 | whole(pixels.bottom));
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0x243f6a8885a308d3;
};

/// What a command draws with, apart from its quads.
Digest digestOf(const Canvas::Command& command, const Bounds& clip) {
    const Paint& paint = command.paint;
    Digest digest;
    digest.add(reinterpret_cast<std::uintptr_t>(paint.picture));
    const auto revision = static_cast<std::uint32_t>(paint.picture ? paint.picture->revision : 0);
    digest.add(std::uint64_t{revision} << 32 | std::uint64_t{static_cast<std::uint8_t>(command.operation)} << 24 |
               std::uint64_t{static_cast<std::uint8_t>(paint.filter)} << 16 |
               std::uint64_t{static_cast<std::uint8_t>(paint.blend)} << 8 | paint.blurRadius);
    digest.add(clip);
    return digest;
}

std::uint64_t keyOf(Digest digest, const Vertex* corners) {
    std::uint64_t words[sizeof(Vertex) * 4 / sizeof(std::uint64_t)];
    static_assert(sizeof words == sizeof(Vertex) * 4);
    std::memcpy(words, corners, sizeof words);
    for (const std::uint64_t word : words) digest.add(word);
    return digest.value();
}

/// The pixels that a quad's corners can touch, with one to spare on each side.
Bounds pixelsOf(const Vertex* corners, const Bounds& clip) {
    const auto box = boxOf(corners);
    if (!box) return clip;
    return Bounds{std::floor(box->left), std::floor(box->top), std::ceil(box->right), std::ceil(box->bottom)}.clippedTo(
        clip);
}

/// What the box around both covers beyond the two.
double wasteOf(const Bounds& first, const Bounds& second) {
    return areaOf(first.united(second)) - areaOf(first) - areaOf(second) + areaOf(first.clippedTo(second));
}

/// The place of `key` among the next few footprints from `from`, or -1. Parts that moved further than that along
/// the frame are taken as changed.
int nextPlace(std::span<const Footprint> footprints, std::uint64_t key, int from) {
    constexpr int lookAhead = 64;
    const int end = std::min(from + lookAhead, static_cast<int>(footprints.size()));
    for (int place = from; place < end; ++place) {
        if (footprints[place].key == key) return place;
    }
    return -1;
}

/// Pieces side by side of the same height become one, and then those above one another of the same width: a ragged
/// edge comes as hundreds of small squares, and each cut of them sorts them all.
void joinNeighbours(std::vector<Bounds>& pieces) {
    for (const bool isAcross : {true, false}) {
        std::ranges::sort(pieces, {}, [&](const Bounds& piece) {
            return isAcross ? std::tuple(piece.top, piece.bottom, piece.left)
                            : std::tuple(piece.left, piece.right, piece.top);
        });
        std::size_t kept = 0;
        for (std::size_t next = 0; next < pieces.size(); ++next) {
            const Bounds piece = pieces[next];
            Bounds* last = kept > 0 ? &pieces[kept - 1] : nullptr;
            if (last && isAcross && last->top == piece.top && last->bottom == piece.bottom && last->right == piece.left) {
                last->right = piece.right;
            } else if (last && !isAcross && last->left == piece.left && last->right == piece.right &&
                       last->bottom == piece.top) {
                last->bottom = piece.bottom;
            } else {
                pieces[kept++] = piece;
            }
        }
        pieces.resize(kept);
    }
}

}  // namespace

double areaOf(const Bounds& area) { return area.isEmpty() ? 0 : area.width() * area.height(); }

double areaOf(std::span<const Bounds> rectangles) {
    double area = 0;
    for (const Bounds& rectangle : rectangles) area += areaOf(rectangle);
    return area;
}

std::optional<Bounds> boxOf(const Vertex* corners) {
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (int k = 1; k < 4; ++k) {
        left = std::min(left, corners[k].x), right = std::max(right, corners[k].x);
        top = std::min(top, corners[k].y), bottom = std::max(bottom, corners[k].y);
    }
    if (!std::isfinite(left + right + top + bottom)) return std::nullopt;
    return Bounds{left, top, right, bottom};
}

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

Bounds wholePixels(const Bounds& clip) {
    if (clip.isEmpty()) return {};
    const auto whole = [](double value) { return static_cast<double>(std::lround(value)); };
    const double left = whole(clip.left), top = whole(clip.top);
    return {left, top, std::max(whole(clip.right), left + 1), std::max(whole(clip.bottom), top + 1)};
}

void FrameParts::read(const Canvas& canvas, const ShownPixels& shown) {
    const auto& commands = canvas.commands();
    const Vertex* vertices = canvas.vertices().data();
    parts.clear();
    held.clear();
    starts.clear();
    quadPixels.resize(canvas.vertices().size() / 4);
    quadParts.assign(canvas.vertices().size() / 4, -1);
    maskEnds.assign(commands.size(), -1);
    clips.resize(commands.size());
    reaches.assign(commands.size(), {});
    groupReaches.assign(commands.size(), {});
    // The masks that are open, innermost last: the keys of all that each holds and of its mask, and its own parts.
    struct OpenMask {
        int begin;
        Digest all, shell;
        std::vector<Footprint> parts;
        Bounds reach;
    };
    std::vector<OpenMask> masks;
    const auto reachInto = [&](const Bounds& pixels) {
        if (masks.empty() || pixels.isEmpty()) return;
        Bounds& reach = masks.back().reach;
        reach = reach.isEmpty() ? pixels : reach.united(pixels);
    };
    const auto add = [&](const Footprint& part, PartStart start) {
        if (masks.empty()) {
            parts.push_back(part);
            starts.push_back(start);
            return;
        }
        masks.back().all.add(part.key);
        masks.back().parts.push_back(part);
    };
    const auto close = [&](const Bounds& clip, int end) {
        OpenMask group = std::move(masks.back());
        masks.pop_back();
        groupReaches[group.begin] = group.reach;
        if (end >= 0) groupReaches[end] = group.reach;
        reachInto(group.reach.clippedTo(clip));
        group.shell.add(clip);
        // A group's parts lie together, after those of the groups within it.
        const auto first = static_cast<std::uint32_t>(held.size());
        held.insert(held.end(), group.parts.begin(), group.parts.end());
        add({group.all.value(), clip, group.shell.value(), first, static_cast<std::uint32_t>(held.size())},
            {static_cast<std::size_t>(group.begin), commands[group.begin].firstVertex / 4});
    };
    for (int index = 0; index < std::ssize(commands); ++index) {
        const Canvas::Command& command = commands[index];
        const Bounds clip = wholePixels(command.clip);
        clips[index] = clip;
        const Digest digest = digestOf(command, clip);
        if (command.operation == Canvas::Operation::beginMask) {
            masks.push_back({index, digest, digest, {}});
            continue;
        }
        const bool isMask = command.operation == Canvas::Operation::endMask && !masks.empty();
        for (int quad = command.firstVertex / 4; quad < (command.firstVertex + command.vertexCount) / 4; ++quad) {
            quadPixels[quad] = pixelsOf(&vertices[quad * 4], clip);
            if (!quadPixels[quad].isEmpty()) {
                reaches[index] = reaches[index].isEmpty() ? quadPixels[quad] : reaches[index].united(quadPixels[quad]);
            }
            if (masks.empty() && command.operation == Canvas::Operation::draw) {
                quadParts[quad] = static_cast<int>(parts.size());
            }
            const std::uint64_t key = keyOf(digest, &vertices[quad * 4]);
            if (isMask) {
                masks.back().all.add(key);
                masks.back().shell.add(key);
            } else {
                // A breathing figure changes only the pixels that its picture shows, not its clear margins.
                const bool mayNarrow = shown && command.operation == Canvas::Operation::draw && command.paint.picture;
                const Bounds pixels = mayNarrow ? shown(command.paint, &vertices[quad * 4], quadPixels[quad])
                                                : quadPixels[quad];
                add({key, pixels}, {static_cast<std::size_t>(index), quad});
            }
        }
        if (isMask) {
            // What is masked reaches the layer beneath only within the clip it was drawn in.
            maskEnds[masks.back().begin] = index;
            close(clip, index);
        } else {
            reachInto(reaches[index]);
        }
    }
    while (!masks.empty()) close(wholePixels(commands[masks.back().begin].clip), -1);
}

namespace {

/// The rectangles in which two frames differ, found part by part.
class Comparison {
public:
    /// Into rectangles that give up beyond most of the output, or else into `changes`, part by part.
    Comparison(const FrameParts& before, const FrameParts& after, const Bounds& output,
               std::vector<PartChange>* changes = nullptr)
        : before_(before), after_(after), most_(mostOfTheOutput * areaOf(output)), changes_(changes) {}

    /// Adds what differs between two runs of parts, within `area`, the first of `after` at place `first` among the
    /// next frame's parts. Of a masked group whose mask and clip stayed as they were, only what differs among the
    /// parts that it holds; `group` is its place, if the runs are its parts.
    void compare(std::span<const Footprint> before, std::span<const Footprint> after, const Bounds& area,
                 int first = 0, int group = -1);
    bool isMostOfTheOutput() const { return !changes_ && area_ > most_; }

    std::vector<Bounds> damage;

private:
    /// `hiddenFrom` gives the place of the part at `from` as a change's.
    template <class HiddenFrom>
    void skip(std::span<const Footprint> footprints, int& from, int to, const Bounds& area,
              const HiddenFrom& hiddenFrom) {
        for (; from < to && !isMostOfTheOutput(); ++from) {
            const Bounds pixels = footprints[from].pixels.clippedTo(area);
            if (changes_) {
                if (!pixels.isEmpty()) changes_->push_back({pixels, hiddenFrom(from)});
                continue;
            }
            addDamage(damage, pixels);
            area_ = areaOf(damage);
        }
    }
    static std::span<const Footprint> heldBy(const FrameParts& frame, const Footprint& group) {
        return std::span(frame.held).subspan(group.firstHeld, group.endHeld - group.firstHeld);
    }

    const FrameParts& before_;
    const FrameParts& after_;
    double most_;
    double area_ = 0;
    std::vector<PartChange>* changes_;
};

void Comparison::compare(std::span<const Footprint> before, std::span<const Footprint> after, const Bounds& area,
                         int first, int group) {
    // Most frames differ in a few parts: what they begin and end with alike needs no search.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].key == after[head].key) ++head;
    std::size_t beforeEnd = before.size(), afterEnd = after.size();
    while (beforeEnd > head && afterEnd > head && before[beforeEnd - 1].key == after[afterEnd - 1].key) {
        --beforeEnd, --afterEnd;
    }
    before = before.subspan(head, beforeEnd - head);
    after = after.subspan(head, afterEnd - head);
    first += static_cast<int>(head);

    // A part that is taken out lies beneath the next one that stays; one added is itself among the next frame's
    // parts. Within a group, what hides the group hides them.
    int old = 0, now = 0;
    const auto place = [&](int next) { return group >= 0 ? group + 1 : first + next; };
    const auto removed = [&](int) { return place(now); };
    const auto added = [&](int next) { return place(next + 1); };

    // The parts that both have in the same order are matched greedily; the rest is damage.
    while (old < std::ssize(before) && now < std::ssize(after) && !isMostOfTheOutput()) {
        if (before[old].key == after[now].key) {
            ++old, ++now;
            continue;
        }
        const int removedUntil = nextPlace(before, after[now].key, old);
        const int addedUntil = nextPlace(after, before[old].key, now);
        if (removedUntil < 0 && addedUntil < 0) {
            const Footprint &was = before[old], &is = after[now];
            if (was.shell != 0 && was.shell == is.shell && was.pixels == is.pixels) {
                compare(heldBy(before_, was), heldBy(after_, is), was.pixels.clippedTo(area), 0,
                        group >= 0 ? group : first + now);
                ++old, ++now;
            } else {
                skip(before, old, old + 1, area, removed);
                skip(after, now, now + 1, area, added);
            }
        } else if (addedUntil < 0 || (removedUntil >= 0 && removedUntil - old <= addedUntil - now)) {
            skip(before, old, removedUntil, area, removed);
        } else {
            skip(after, now, addedUntil, area, added);
        }
    }
    skip(before, old, static_cast<int>(before.size()), area, removed);
    skip(after, now, static_cast<int>(after.size()), area, added);
}

}  // namespace

std::optional<std::vector<Bounds>> damageBetween(const FrameParts& before, const FrameParts& after,
                                                 const Bounds& output) {
    Comparison comparison(before, after, output);
    comparison.compare(before.parts, after.parts, output);
    if (comparison.isMostOfTheOutput()) return std::nullopt;
    return std::move(comparison.damage);
}

std::vector<PartChange> changesBetween(const FrameParts& before, const FrameParts& after, const Bounds& output) {
    std::vector<PartChange> changes;
    Comparison(before, after, output, &changes).compare(before.parts, after.parts, output);
    return changes;
}

bool isWorthDrawingInPart(const FrameParts& next, const std::vector<Bounds>& damage, const Bounds& output) {
    // Drawn in part, a frame that changed over more than half the output would still draw this share of the pixels
    // that it draws whole, at the most: the server list's sky, just over half the output above the capital's roofs,
    // drew 2.3 screens of pixels whole and 1.2 in part.
    constexpr double mostDrawnInPart = 0.6;
    if (areaOf(damage) <= mostOfTheOutput * areaOf(output)) return true;
    double inPart = 0, whole = 0;
    for (const Footprint& part : next.parts) {
        whole += areaOf(part.pixels.clippedTo(output));
        for (const Bounds& rectangle : damage) inPart += areaOf(part.pixels.clippedTo(rectangle));
    }
    return inPart <= mostDrawnInPart * whole;
}

std::vector<Bounds> fewRectanglesOf(std::vector<Bounds> pieces, std::size_t most) {
    std::erase_if(pieces, [](const Bounds& piece) { return piece.isEmpty(); });
    if (pieces.empty()) return {};
    joinNeighbours(pieces);
    // Groups of pieces, each drawn as the box around it. The one that wastes most is cut in two where the boxes of
    // the two sides waste least, across or down, and of such cuts where the side that wastes more is smallest, until
    // they are enough or none wastes more than a few pixels: a ragged edge beneath a band, as a city's roofs beneath a
    // sky, is first cut from the band, which saves nothing, and then along its steps.
    struct Group {
        std::size_t first, end;
        Bounds box;
        double waste;
    };
    const auto groupOf = [&](std::size_t first, std::size_t end) {
        Bounds box = pieces[first];
        double area = 0;
        for (std::size_t piece = first; piece < end; ++piece) {
            box = box.united(pieces[piece]);
            area += areaOf(pieces[piece]);
        }
        return Group{first, end, box, areaOf(box) - area};
    };
    std::vector<Group> groups{groupOf(0, pieces.size())};
    std::vector<Bounds> before;
    std::vector<double> areasBefore;
    while (groups.size() < most) {
        const auto worst = std::ranges::max_element(groups, {}, &Group::waste);
        if (worst->waste <= smallWaste || worst->end - worst->first < 2) break;
        const auto span = std::span(pieces).subspan(worst->first, worst->end - worst->first);
        // The best cut of either kind, in pieces sorted along it by their centres.
        std::pair<double, double> bestCost{areaOf(worst->box), areaOf(worst->box)};
        std::optional<std::pair<bool, std::size_t>> best;
        for (const bool isAcross : {false, true}) {
            const auto centre = [&](const Bounds& piece) {
                return isAcross ? piece.left + piece.right : piece.top + piece.bottom;
            };
            std::ranges::sort(span, {}, centre);
            before.resize(span.size());
            areasBefore.resize(span.size());
            for (std::size_t piece = 0; piece < span.size(); ++piece) {
                before[piece] = piece == 0 ? span[0] : before[piece - 1].united(span[piece]);
                areasBefore[piece] = (piece == 0 ? 0 : areasBefore[piece - 1]) + areaOf(span[piece]);
            }
            Bounds after = span.back();
            double areaAfter = 0;
            for (std::size_t cut = span.size() - 1; cut > 0; --cut) {
                after = after.united(span[cut]);
                areaAfter += areaOf(span[cut]);
                const double first = areaOf(before[cut - 1]), second = areaOf(after);
                const bool isFirstWorse = first - areasBefore[cut - 1] > second - areaAfter;
                const std::pair<double, double> cost{first + second, isFirstWorse ? first : second};
                if (cost < bestCost) bestCost = cost, best = {isAcross, cut};
            }
        }
        if (!best) break;
        if (!best->first) {
            std::ranges::sort(span, {}, [](const Bounds& piece) { return piece.top + piece.bottom; });
        }
        const std::size_t first = worst->first, cut = first + best->second, end = worst->end;
        *worst = groupOf(first, cut);
        groups.push_back(groupOf(cut, end));
    }
    std::vector<Bounds> rectangles;
    for (const Group& group : groups) rectangles.push_back(group.box);
    return rectangles;
}

void addDamage(std::vector<Bounds>& rectangles, Bounds area) {
    if (area.isEmpty()) return;
    for (auto other = rectangles.begin(); other != rectangles.end();) {
        const double box = areaOf(area.united(*other));
        if (wasteOf(area, *other) <= std::max(box / 8, smallWaste)) {
            area = area.united(*other);
            rectangles.erase(other);
            other = rectangles.begin();
        } else {
            ++other;
        }
    }
    rectangles.push_back(area);
    if (rectangles.size() <= mostRectangles) return;
    // Too many: the two that waste least together become one.
    std::pair<std::size_t, std::size_t> best{0, 1};
    for (std::size_t first = 0; first < rectangles.size(); ++first) {
        for (std::size_t second = first + 1; second < rectangles.size(); ++second) {
            if (wasteOf(rectangles[first], rectangles[second]) <
                wasteOf(rectangles[best.first], rectangles[best.second])) {
                best = {first, second};
            }
        }
    }
    const Bounds merged = rectangles[best.first].united(rectangles[best.second]);
    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(best.second));
    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(best.first));
    addDamage(rectangles, merged);
}

}  // namespace tavorin
