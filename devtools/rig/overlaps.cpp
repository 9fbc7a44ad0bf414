/*
 * Looks for two layout faults in what is on the screen: controls hidden by something opaque, and
 * dialog texts that reach past their box. Both searches start from one list of sightings, in which
 * a later entry is taken to lie above an earlier one. For covered controls, cheap tests on bounds
 * and opacity first narrow down what may hide a control, and only then are single points traced
 * back to texels of the pictures above. The results are lines of text with the bounds in front,
 * and an empty list means that nothing was found.
 */
#include "rig/overlaps.h"

#include <fmt/format.h>

#include <cstring>
#include <map>

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/pictures.h"
#include "engine/widgets/scrollArea.h"
#include "gamelib/gUI/popup.h"
#include "rig/sight.h"
#include "ui/module/pressable.h"
#include "ui/module/sprite9Image.h"

namespace tavorin::rig {
namespace {

constexpr double leastOpacity = 0.9;
// Bitmap alpha runs up to 255, so texels that are almost solid count as opaque as well.
constexpr std::uint8_t opaqueAlpha = 250;
/// Points across and down at which a control is looked at.
constexpr int samples = 5;

bool isControl(Node& node) {
    return dynamic_cast<ui::Pressable*>(&node) || node.listensToTouches();
}

bool fillsScreen(const Bounds& bounds) {
    // The slack of two percent lets a layer that falls slightly short still count as full.
    return bounds.width() * bounds.height() >= 0.98 * screen::width * screen::height;
}

/// The pixels of pictures, decoded once each.
class PictureAlpha {
public:
    /// Whether the texel is opaque; false outside the picture.
    bool isOpaqueAt(const Picture& picture, Point texel) {
        const Bitmap* bitmap = load(picture);
        if (!bitmap) return false;
        const int x = static_cast<int>(texel.x);
        const int y = static_cast<int>(texel.y);
        if (x < 0 || y < 0 || x >= bitmap->width || y >= bitmap->height) return false;
        return bitmap->isOpaque || bitmap->at(x, y).a >= opaqueAlpha;
    }

private:
    const Bitmap* load(const Picture& picture) {
        // Keyed by address, so the pictures must outlive this cache. An empty entry also records a
        // picture that gave no bitmap, which is then not tried again. The returned pointer stays
        // valid because `std::map` does not move its entries.
        const auto [entry, isNew] = bitmaps_.try_emplace(&picture);
        if (!isNew) return entry->second ? &*entry->second : nullptr;
        if (!picture.pixels.empty()) {
            Bitmap made{.width = static_cast<int>(picture.size.width), .height = static_cast<int>(picture.size.height)};
            made.pixels.assign(picture.pixels.size(), {});
            std::memcpy(made.pixels.data(), picture.pixels.data(), picture.pixels.size() * sizeof(Tint));
            entry->second = std::move(made);
        } else if (!picture.file.empty()) {
            entry->second = Bitmap::load(picture.file, picture.cut);
        }
        return entry->second ? &*entry->second : nullptr;
    }

    std::map<const Picture*, std::optional<Bitmap>> bitmaps_;
};

/// Where a nine-slice's point falls in its picture: the borders keep their size, the middle stretches.
double sliceTexel(double at, double length, double before, double after, double pictureLength) {
    // With a length of 200, borders of 20 and 30 and a picture 100 long, 10 stays 10, 190 becomes
    // 100 - 10 = 90, and 95 becomes 20 + 75 * 50 / 150 = 45.
    if (at < before) return at;
    if (at > length - after) return pictureLength - (length - at);
    // Borders that use up the whole length leave no middle, and the lower limit of 1 prevents a
    // division by zero.
    const double middle = std::max(length - before - after, 1.0);
    return before + (at - before) * (pictureLength - before - after) / middle;
}

/// Whether the object draws an opaque pixel at that point of the screen.
bool hidesAt(Node& node, Point at, PictureAlpha& alpha) {
    const auto box = node.box();
    if (!box) return false;
    const Point local = node.contentToLocal(at);
    if (!box->contains(local)) return false;
    // A shape counts as filled over its whole box. Its colour's alpha is compared on a scale up to
    // 1, unlike a bitmap's, and the node's opacity on the screen is left to the caller.
    if (const auto shape = dynamic_cast<Shape*>(&node)) return shape->color().a >= leastOpacity;
    const auto image = dynamic_cast<Image*>(&node);
    // Other blend modes mix with what lies beneath instead of replacing it.
    if (!image || image->blend != Blend::normal) return false;
    const Frame& frame = image->frame();
    if (!frame.picture || box->width() <= 0 || box->height() <= 0) return false;
    if (const auto slices = dynamic_cast<ui::Sprite9Image*>(image)) {
        const ui::Edges& edges = slices->edges();
        const Size whole = frame.picture->size;
        return alpha.isOpaqueAt(*frame.picture,
                                {sliceTexel(local.x, box->width(), edges.left, edges.right, whole.width),
                                 sliceTexel(local.y, box->height(), edges.top, edges.bottom, whole.height)});
    }
    // Scales from the box to the frame, then subtracts the offset of the stored part: in a box 100
    // wide, with a frame of 200 and an offset of 20, x 50 becomes 100 - 20 = 80. A point outside
    // the stored part hits no texel and hides nothing.
    const Point inFrame{local.x / box->width() * frame.size.width - frame.offset.x,
                        local.y / box->height() * frame.size.height - frame.offset.y};
    if (inFrame.x < 0 || inFrame.y < 0 || inFrame.x >= frame.source.width() || inFrame.y >= frame.source.height())
        return false;
    return alpha.isOpaqueAt(*frame.picture, {frame.source.left + inFrame.x, frame.source.top + inFrame.y});
}

const ScrollArea* scrollAreaOf(const Node& node) {
    // Starts at the parent, so a scroll area does not count as its own.
    for (const Node* up = node.parent(); up; up = up->parent()) {
        if (const auto scroll = dynamic_cast<const ScrollArea*>(up)) return scroll;
    }
    return nullptr;
}

/// A mark on a control, such as its highlight or an icon, keeps within its bounds.
bool liesWithin(const Bounds& inner, const Bounds& outer) {
    constexpr double rounding = 2;
    return inner.left >= outer.left - rounding && inner.top >= outer.top - rounding &&
           inner.right <= outer.right + rounding && inner.bottom <= outer.bottom + rounding;
}

/// A picture without a name or words says where it comes from.
std::string describe(Node& node) {
    std::string label = labelOf(node);
    if (const auto image = dynamic_cast<Image*>(&node); label.empty() && image) label = image->path();
    return label;
}

std::string lineOf(const Bounds& at, std::string_view what) {
    return fmt::format("{:4.0f} {:4.0f} {:4.0f} {:4.0f} {}", at.left, at.top, at.right, at.bottom, what);
}

}  // namespace

std::vector<std::string> controlsCovered() {
    const std::vector<Sighting> seen = lookAtScreen();
    // What lies beneath the last layer over the whole screen is out of play.
    std::size_t first = 0;
    // The last match wins, which is the topmost such layer; without one, `first` stays 0 and the
    // whole list is examined.
    for (std::size_t index = 0; index < seen.size(); ++index) {
        Node& node = *seen[index].node;
        if (fillsScreen(seen[index].bounds) &&
            (isControl(node) || node.blocksTouches() || seen[index].opacity >= leastOpacity))
            first = index;
    }
    PictureAlpha alpha;
    std::vector<std::string> found;
    for (std::size_t index = first; index < seen.size(); ++index) {
        const Sighting& control = seen[index];
        Node& target = *control.node;
        const Bounds& aim = control.bounds;
        if (!isControl(target) || control.opacity < 0.5 || aim.width() < 4 || aim.height() < 4 || fillsScreen(aim))
            continue;
        // A control mostly scrolled or dragged away is looked at once it is brought into sight.
        const Bounds whole = target.contentTransform()(*target.box());
        // Of a control of 100 × 40, a visible part of 45 × 40 is skipped, as 3600 < 4000, while
        // one of 50 × 40 is examined.
        if (aim.width() * aim.height() * 2 < whole.width() * whole.height()) continue;
        const ScrollArea* scroll = scrollAreaOf(target);
        std::vector<const Sighting*> above;
        for (std::size_t later = index + 1; later < seen.size(); ++later) {
            const Sighting& other = seen[later];
            const Bounds& at = other.bounds;
            // Nodes inside the control are part of it and cannot cover it.
            if (other.opacity < leastOpacity || other.node->isWithin(target) || at.clippedTo(aim).isEmpty()) continue;
            // Scrolling takes the control out from under what stands over the scroll area.
            if (scroll && !other.node->isWithin(*scroll)) continue;
            // For a control of 100 × 40, another object counts from an area of 2000 on, and only
            // if it reaches more than 2 points past an edge of the control.
            if (at.width() * at.height() < aim.width() * aim.height() / 2 || liesWithin(at, aim)) continue;
            above.push_back(&other);
        }
        if (above.empty()) continue;
        int hidden = 0;
        const Sighting* cover = nullptr;
        for (int row = 0; row < samples; ++row) {
            for (int column = 0; column < samples; ++column) {
                // The points lie in the middle of equal cells: across a width of 100 they are 10,
                // 30, 50, 70 and 90 from the left.
                const Point at{aim.left + aim.width() * (column + 0.5) / samples,
                               aim.top + aim.height() * (row + 0.5) / samples};
                for (const Sighting* other : above) {
                    if (!other->bounds.contains(at) || !hidesAt(*other->node, at, alpha)) continue;
                    ++hidden;
                    cover = other;
                    // One cover settles the point; going on could count it twice.
                    break;
                }
            }
        }
        // Takes 13 of the 25 points, so `cover` is set whenever this holds. It names what hid the
        // last hidden point, even if several objects share the hiding.
        if (hidden * 2 >= samples * samples) {
            found.push_back(lineOf(aim, fmt::format("{} under {}", describe(target), describe(*cover->node))));
        }
    }
    return found;
}

std::vector<std::string> textsBeyondDialogs() {
    const std::vector<Sighting> seen = lookAtScreen();
    std::vector<std::string> found;
    for (const Sighting& sighting : seen) {
        const auto popup = sighting.node.as<gUI::Popup>();
        if (!popup) continue;
        const Group& panel = popup->panel();
        std::optional<Bounds> box;
        for (const Sighting& part : seen) {
            if (!part.node->isWithin(panel) || !part.node.as<Image>()) continue;
            const Bounds& at = part.bounds;
            // The picture with the largest area in the panel serves as the dialog's box; a popup
            // without pictures is passed over.
            if (!box || at.width() * at.height() > box->width() * box->height()) box = at;
        }
        if (!box) continue;
        for (const Sighting& part : seen) {
            const auto text = part.node.as<Text>();
            if (!text || text->text().empty() || !part.node->isWithin(panel) || part.opacity < leastOpacity) continue;
            const Bounds& at = part.bounds;
            // A text centred outside the box is not measured against it.
            if (!box->contains(at.centre())) continue;
            // With the box's right edge at 500, a text that reaches 502 passes and one that
            // reaches 503 is listed.
            if (!liesWithin(at, *box)) found.push_back(lineOf(at, fmt::format("\"{}\"", text->text())));
        }
    }
    return found;
}

}  // namespace tavorin::rig
