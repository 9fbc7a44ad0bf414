/*
 * Walks the stage's display tree and turns it into flat lists of what shows, by which objects are
 * found, tested for covers and described. The list is in drawing order, each parent before its
 * children, and the searches and the cover test rest on that order. Nothing is kept between calls,
 * so a sighting tells only how things stood when the tree was walked. The check for controls off
 * the screen walks the tree on its own, since the first walk cuts every box to the screen and
 * loses what reaches beyond it.
 */
#include "rig/sight.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "engine/display/scenes.h"
#include "engine/display/stage.h"
#include "engine/widgets/scrollArea.h"
#include "ui/module/pressable.h"

namespace tavorin::rig {
namespace {

// An object fainter than this is still seen and can be found by name or picture, but its caption
// counts as empty.
constexpr double faintestLegible = 0.02;

// Opacity multiplies on the way down: a child at 0.5 in a group at 0.1 is seen at 0.05, and a
// group at 0 hides its whole branch.
void look(Node& node, const Transform& parentToScreen, Bounds clip, double opacity, std::vector<Sighting>& seen) {
    opacity *= node.alpha;
    const auto box = node.box();
    if (!node.isVisible || opacity <= 0 || !box) return;
    const Transform toScreen = parentToScreen * node.transform();
    const Bounds bounds = toScreen(*box).clippedTo(clip);
    // Ends the walk for the whole branch: once a group has left the clip, its children are not
    // looked at.
    if (bounds.isEmpty()) return;
    // A button is aimed at where it can be pressed, which may be less than its picture.
    const auto button = dynamic_cast<ui::Pressable*>(&node);
    // The button's bounds are screen coordinates already, so they are not transformed. If nothing
    // of them is left, the button gets no sighting, but its children are still walked.
    const Bounds aim = button ? bounds.clippedTo(button->getBounds()) : bounds;
    if (!aim.isEmpty()) seen.push_back({&node, aim, opacity});
    // Only a group that clips narrows the area for its children. Another passes on the clip it was
    // given, so a child may show outside its group's box.
    if (const Group* group = node.asGroup()) {
        for (const Ref<Node>& child : group->children())
            look(*child, toScreen, group->clips() ? bounds : clip, opacity, seen);
    }
}

/// The screen box of what shows of an object: a hidden part of a group is no part of the control that one sees.
std::optional<Bounds> shownExtent(Node& node, const Transform& parentToScreen) {
    const auto box = node.box();
    if (!node.isVisible || node.alpha <= 0 || !box) return std::nullopt;
    const Transform toScreen = parentToScreen * node.transform();
    const Group* group = node.asGroup();
    // A Container counts with its whole box, as a single object does. Another group counts with
    // the union of its shown parts: parts from 0 to 50 and from 80 to 120 give 0 to 120, and no
    // shown part gives no extent.
    if (!group || dynamic_cast<const Container*>(&node)) return toScreen(*box);
    std::optional<Bounds> all;
    for (const Ref<Node>& child : group->children()) {
        if (const auto part = shownExtent(*child, toScreen)) all = all ? all->united(*part) : *part;
    }
    return all;
}

void lookForOffScreen(Node& node, const Transform& parentToScreen, std::vector<std::string>& found) {
    if (!node.isVisible || node.alpha <= 0 || !node.box() || dynamic_cast<const ScrollArea*>(&node)) return;
    const auto button = dynamic_cast<ui::Pressable*>(&node);
    if (button || node.listensToTouches()) {
        constexpr double rounding = 0.5;
        const auto at = button ? std::optional(button->getBounds()) : shownExtent(node, parentToScreen);
        // Up to half a unit over an edge is forgiven: a left of -0.4 passes, one of -0.6 does not.
        // A control of which nothing shows has no extent and counts as whole.
        const bool isWhole = !at || (at->left >= -rounding && at->top >= -rounding &&
                                     at->right <= screen::width + rounding && at->bottom <= screen::height + rounding);
        // A control entirely outside the screen is not reported, only one that an edge cuts.
        if (!isWhole && !at->clippedTo(screen::bounds).isEmpty()) {
            found.push_back(fmt::format("{:4.0f} {:4.0f} {:4.0f} {:4.0f} {}", at->left, at->top, at->right, at->bottom,
                                        labelOf(node)));
        }
    }
    // The walk goes on below a reported control, so a control inside another gets a line of its
    // own.
    if (const Group* group = node.asGroup()) {
        const Transform toScreen = parentToScreen * node.transform();
        for (const Ref<Node>& child : group->children()) lookForOffScreen(*child, toScreen, found);
    }
}

std::string_view captionOf(const Sighting& sighting) {
    return sighting.opacity < faintestLegible ? "" : sighting.node->caption();
}

// Takes the full path or its end after a slash: "close.png" finds "ui/close.png" but not
// "ui/bigclose.png".
bool showsFile(const Sighting& sighting, const std::string& file) {
    const auto image = sighting.node.as<Image>();
    return image && (image->path() == file || image->path().ends_with("/" + file));
}

// Leaves out matches inside an object that matched already. Comparing with the last match is
// enough, because everything within a group follows it in the list without a gap.
std::vector<Sighting> matching(const std::function<bool(const Sighting&)>& matches) {
    std::vector<Sighting> found;
    for (const Sighting& sighting : lookAtScreen()) {
        const bool repeatsItsGroup = !found.empty() && sighting.node->isWithin(*found.back().node);
        if (!repeatsItsGroup && matches(sighting)) found.push_back(sighting);
    }
    return found;
}

std::vector<Sighting> findAll(const Target& target) {
    if (target.kind == Target::Kind::name)
        return matching([&](const Sighting& each) { return each.node->name == target.word; });
    if (target.kind == Target::Kind::picture)
        return matching([&](const Sighting& each) { return showsFile(each, target.word); });
    const auto whole = matching([&](const Sighting& each) { return captionOf(each) == target.word; });
    // Parts of texts are tried only when there are too few whole ones. With nth 2 and a single
    // whole "OK", the count starts again over all texts that contain "OK".
    if (std::ssize(whole) >= std::max(target.nth, 1)) return whole;
    return matching([&](const Sighting& each) { return captionOf(each).find(target.word) != std::string_view::npos; });
}

}  // namespace

// Goes depth first and stops at the first words. The name of a nested object, with its #, counts
// as words too, and the result is empty if there are neither.
std::string labelOf(Node& node) {
    if (!node.name.empty()) return "#" + node.name;
    std::string words(node.caption());
    if (const Group* group = node.asGroup()) {
        for (const Ref<Node>& child : group->children()) {
            if (words.empty()) words = labelOf(*child);
        }
    }
    return words;
}

std::vector<Sighting> lookAtScreen() {
    std::vector<Sighting> seen;
    look(stage().root(), {}, screen::bounds, 1, seen);
    return seen;
}

std::optional<Sighting> find(const Target& target) {
    auto found = findAll(target);
    if (found.empty() || target.nth > std::ssize(found)) return std::nullopt;
    // The last in drawing order is the topmost.
    if (target.nth == 0) return found.back();
    // Rounding the height of the centre makes one row of objects that differ by a fraction: 99.8
    // and 100.2 both give 100, and the left edge then decides.
    std::ranges::stable_sort(found, {}, [](const Sighting& each) {
        return std::pair(std::lround(each.bounds.centre().y), each.bounds.left);
    });
    return found[target.nth - 1];
}

Ref<Node> coverOf(const Sighting& sighting) {
    const Point centre = sighting.bounds.centre();
    auto touchables = stage().touchablesAt(centre);
    // A button lets a touch pass that hits its picture but not its bounds.
    std::erase_if(touchables, [&](const Ref<Node>& node) {
        const auto button = node.as<ui::Pressable>();
        return button && !button->getBounds().contains(centre);
    });
    // The first of the touchables left is taken to be the one that gets the touch.
    if (touchables.empty()) return nullptr;
    const Ref<Node> taker = touchables.front();
    const Node& target = *sighting.node;
    const auto seen = lookAtScreen();
    // Later in the list means drawn above. A taker without a sighting stands at the list's end and
    // so counts as above, while a target that has gone since it was sighted has no cover. A taker
    // that is the target itself compares equal and is no cover either.
    const bool liesAbove =
        std::ranges::find(seen, taker, &Sighting::node) > std::ranges::find(seen, sighting.node, &Sighting::node);
    // A sensor laid over its own group's contents is how they are tapped.
    const bool servesTarget =
        taker->isWithin(target) || (taker->listensToTouches() && target.isWithin(*taker->parent()));
    return liesAbove && !servesTarget ? taker : nullptr;
}

std::vector<std::string> controlsOffScreen() {
    std::vector<std::string> found;
    lookForOffScreen(stage().root(), {}, found);
    return found;
}

std::string describeScreen() {
    std::string lines = fmt::format("scene {}\n", scenes().currentName());
    for (const Sighting& sighting : lookAtScreen()) {
        const std::string& name = sighting.node->name;
        const std::string_view caption = captionOf(sighting);
        // An unnamed object whose text is too faint to read gets no line.
        if (name.empty() && caption.empty()) continue;
        const Bounds& at = sighting.bounds;
        lines += fmt::format("{:4.0f} {:4.0f} {:4.0f} {:4.0f} {}{}\n", at.left, at.top, at.right, at.bottom,
                             name.empty() ? "" : " #" + name, caption.empty() ? "" : fmt::format(" \"{}\"", caption));
    }
    return lines;
}

}  // namespace tavorin::rig
