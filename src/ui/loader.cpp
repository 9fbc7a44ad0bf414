/*
 * Builds a display tree from a layout file. `build` picks a builder by a node's `Class`, and the
 * container kinds go back through `filled` and `buildChildren` for their own children, so the tree
 * grows depth first. `asPlain` or `asGroup` then places the finished object. Errors are thrown as
 * runtime errors and gain the name of each enclosing node on their way up to the `Layout`
 * constructor, which adds the path. The constructor also ties top-level objects to their tags,
 * which `showEffect` uses to match key frames.
 */
#include "ui/loader.h"

#include <fmt/format.h>

#include "engine/io/dataModules.h"
#include "engine/loop/tween.h"
#include "ui/ui.h"

namespace tavorin::ui {
namespace {

// The result refers into `node`, so it must not outlive the document.
const Json& required(const Json& node, const char* field) {
    if (!node.has(field)) throw std::runtime_error(fmt::format("'{}' is missing", field));
    return node[field];
}

Point pointOf(const Json& node, const char* field) {
    const Json& point = required(node, field);
    return {point.number("x"), point.number("y")};
}

// The file writes a size as a point: x is the width and y the height.
Size sizeOf(const Json& node) {
    const Point size = pointOf(node, "Size");
    return {size.x, size.y};
}

std::string textOf(const Json& node, const char* field) {
    return required(node, field).asText();
}

// The channels sit at positions 1 to 4, and opacity may be left out: three numbers give an opaque
// colour. The fallback stands in for an absent field; without a fallback, an absent field throws.
Color colorOf(const Json& node, const char* field, std::optional<Color> fallback = {}) {
    if (fallback && !node.has(field)) return *fallback;
    const Row& color = required(node, field);
    return {color.number(1), color.number(2), color.number(3), color.number(4, 1)};
}

// Each field read here is mandatory, so a node that lacks one fails the whole layout instead of
// appearing in a default place.
void applyPlacement(Node& object, const Json& node) {
    const Point scale = pointOf(node, "Scale");
    object.setPosition(pointOf(node, "Position"));
    object.xScale = scale.x;
    object.yScale = scale.y;
    object.alpha = required(node, "Alpha").asNumber();
    object.rotation = required(node, "Rotation").asNumber();
    object.isVisible = required(node, "IsVisible").asFlag();
}

Ref<Node> asPlain(Ref<Node> object, const Json& node) {
    applyPlacement(*object, node);
    const Point anchor = pointOf(node, "Anchor");
    object->setAnchor({anchor.x, anchor.y});
    // Blending applies to leaves; for a container `BlendMod` is ignored.
    if (const auto leaf = object.as<Leaf>()) leaf->blend = blendNamed(node.text("BlendMod"));
    return object;
}

// Unlike `asPlain`, this reads no `Anchor`. The group must already have its children, because the
// colour is handed to the leaves it holds now and replaces the colours from their own nodes. Since
// inner groups are finished first, an outer group's colour is applied after theirs.
Ref<Node> asGroup(Ref<Group> group, const Json& node) {
    applyPlacement(*group, node);
    if (!node.has("Color")) return group;
    const Color color = colorOf(node, "Color");
    group->forEachLeaf([&](Node& leaf) {
        leaf.setColor(color);
        // The echo of a text has a colour of its own, which `setColor` is not relied on to change.
        if (auto* text = dynamic_cast<Text*>(&leaf)) text->setEchoColor(color);
    });
    return group;
}

// The result is already placed, so `build` returns it without another `asPlain`. `parseImage` runs
// for nine-slice pictures too: a path without a picture throws there, before the plain image is
// replaced.
Ref<Node> buildImage(const Json& node) {
    const std::string path = textOf(node, "Path");
    Ref<Node> image = parseImage(path);
    if (node.flag("Scale9Enable")) {
        const Row& edge = node["Edge"];
        const Edges edges(edge.number(1), edge.number(2), edge.number(3), edge.number(4));
        image = newSprite9Image(path, {}, edge.isNull() ? std::nullopt : std::optional(edges));
    }
    // Size and colour come after the nine-slice choice, so that they reach the object that is
    // kept.
    image->setSize(sizeOf(node));
    image->setColor(colorOf(node, "Color"));
    return asPlain(image, node);
}

// The outline is tested first: a node with both flags set gets an outline and no shadow.
Ref<Text> buildText(const Json& node) {
    const std::string text = textOf(node, "LabelText");
    const auto [width, height] = sizeOf(node);
    const Color color = colorOf(node, "TextColor");
    const Color grey = Color::grey(0.5);
    const double size = node.number("FontSize", 22);
    if (node.flag("OutlineEnabled")) {
        return newStrokeText(text, {size, color, colorOf(node, "OutLineColor", grey), 1, width, height});
    }
    if (node.flag("ShadowEnabled")) {
        const Point offset(node["ShadowOffset"].number(1, 2), node["ShadowOffset"].number(2, 2));
        return newShadowText(text, {size, color, colorOf(node, "ShadowColor", grey), offset, width, height});
    }
    return newText(text, {required(node, "FontSize").asNumber(), color, width, height});
}

// `Default` and `Over` are complete image nodes with placements of their own; the caller then
// places the button as a whole. Both go in as finished objects, so the button does not look for an
// "_over" file.
Ref<Button> buildButton(const Json& node) {
    return newButton({.image = buildImage(required(node, "Default")),
                      .over = buildImage(required(node, "Over")),
                      .text = node.text("LabelText"),
                      .size = node.number("LabelSize", 30),
                      .defaultColor = colorOf(node, "LabelColor", Color{})});
}

// The bar takes just its width from `Size`; the height in the file is not used.
Ref<Progress> buildProgress(const Json& node) {
    auto progress = newProgress({.path = textOf(node, "Path"),
                                 .value = required(node, "Value").asNumber(),
                                 .width = sizeOf(node).width,
                                 .direction = node.number("Direction")});
    progress->setColor(colorOf(node, "Color"));
    return progress;
}

Ref<InputField> buildInputField(const Json& node) {
    return newInputField({.width = sizeOf(node).width,
                          .height = sizeOf(node).height,
                          .text = node.text("LabelText"),
                          .textColor = colorOf(node, "Color", Color::grey(0)),
                          .holder = node.text("PlaceHolderText"),
                          .size = node.number("FontSize", 22),
                          .isSecure = node.flag("IsSecure")});
}

// Declared ahead because `build` and `buildChildren` call each other through `filled`.
void buildChildren(Group& group, const Json& node);

Ref<Group> filled(Ref<Group> group, const Json& node) {
    buildChildren(*group, node);
    return group;
}

// An unknown class throws, so a new kind of node needs a branch here. End it with `asGroup` for a
// group whose `Color` should tint its leaves, otherwise with `asPlain`. `ProjectGroup` nests
// another layout file, whose errors carry that file's path as well.
Ref<Node> build(const Json& node) {
    const std::string kind = textOf(node, "Class");
    if (kind == "Image") return buildImage(node);
    if (kind == "Text") return asPlain(buildText(node), node);
    if (kind == "Button") return asPlain(buildButton(node), node);
    if (kind == "Progress") return asPlain(buildProgress(node), node);
    if (kind == "CusTextField") return asPlain(buildInputField(node), node);
    if (kind == "Rect") return asPlain(newRect(sizeOf(node), colorOf(node, "Color")), node);
    if (kind == "Group") return asGroup(filled(newGroup(), node), node);
    if (kind == "Container") return asPlain(filled(newContainer(sizeOf(node)), node), node);
    if (kind == "ProjectGroup") return asGroup(load(textOf(node, "FileData")), node);
    if (kind == "CheckBox") {
        return asPlain(newCheckBox({textOf(node, "Default"), textOf(node, "Over"), textOf(node, "Check")}), node);
    }
    if (kind == "CusSlider") {
        return asGroup(
            newSliderBar({textOf(node, "BackBox"), textOf(node, "BackProgress"), textOf(node, "CursorDefault"),
                          textOf(node, "CursorOver"), node.number("Value", 100)}),
            node);
    }
    throw std::runtime_error(fmt::format("the class '{}' cannot be built", kind));
}

// Children are inserted in file order, which the `Layout` constructor counts on. Each level adds
// its node to an error: a button without `Alpha` inside a group gives "node 'gTop': node
// 'btnClose': 'Alpha' is missing".
void buildChildren(Group& group, const Json& node) {
    for (const Json& child : required(node, "Children").elements()) {
        try {
            // Checked at every depth, though just the top-level tags are used later.
            required(child, "ActionTag");
            group.insertWithTag(textOf(child, "Name"), build(child));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("node '{}': {}", child.text("Name"), error.what()));
        }
    }
}

// A frame moves, scales and fades its object; rotation and colour are not animated.
TweenOptions keyFrame(const Json& frame) {
    return {.x = frame["Position"]["x"].toNumber(),
            .y = frame["Position"]["y"].toNumber(),
            .xScale = frame["Scale"]["x"].toNumber(),
            .yScale = frame["Scale"]["y"].toNumber(),
            .alpha = frame["Alpha"].toNumber(),
            .time = 100ms};
}

}  // namespace

Layout::Layout(std::string_view path) : jsonPath_(path) {
    try {
        buildChildren(*this, required(dataModule(path), "Root"));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("layout '{}': {}", path, error.what()));
    }
    // Key frames name their objects by tag, since two top-level nodes may share a name.
    const auto nodes = dataModule(path)["Root"].list("Children");
    // Child `index` must be the object built from node `index`, so nothing else may be added to
    // the layout before this loop.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        // The references are weak, so an object removed later is not kept alive. Of two nodes with
        // the same tag, the later one wins.
        tagged_.insert_or_assign(nodes[index].text("ActionTag"), Weak<Node>(*children()[index]));
    }
}

void Layout::showEffect() {
    const Json& animation = dataModule(jsonPath_)["Animation"];
    for (const auto& [tag, object] : tagged_) {
        // Objects that are gone and tags without key frames are passed over.
        if (object && animation.has(tag)) tween::chain(*object.get(), animation.each(tag, keyFrame));
    }
}

Ref<Layout> load(std::string_view path) {
    return make<Layout>(path);
}

}  // namespace tavorin::ui
