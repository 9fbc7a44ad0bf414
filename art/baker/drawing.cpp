/*
 * Turns a design into one SVG text by walking the element trees of its layers and motifs. A
 * `Painter` makes each layer an element, settles the size, seeds the random numbers and then
 * draws. `drawAll`, `drawRepeated` and `drawOnce` deal with scopes, loops and conditions, and
 * `drawWithEffects` goes on to a plain shape or a motif call, both of which come back to `drawAll`
 * for their children. Output gathers in `svg_`, lettering in `caption_` and shared definitions in
 * the canvas, so `document` can wrap the result only after the last element is drawn.
 */
#include "baker/drawing.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "baker/functions.h"
#include "baker/support.h"

namespace tavorin::art {
namespace {

// Forty nested calls are allowed and the next one throws, which stops a motif that reaches itself
// before the stack runs out.
constexpr int deepestCall = 40;
constexpr int longestSide = 8192;

using Names = std::set<std::string_view>;
using Arguments = std::map<std::string, Value, std::less<>>;

/// An error that already says where it happened.
struct PlacedError : ArtError {
    using ArtError::ArtError;
};

// `drawWithEffects` takes a tag outside this list for the name of a motif.
bool isSvgTag(std::string_view tag) {
    static const Names tags = {"g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "text"};
    return tags.contains(tag);
}

/// The attributes that say where and how anything is put, rather than what it looks like.
bool isPlacement(std::string_view name) {
    // These names are neither written to the SVG nor passed to a motif, so a caller cannot set a
    // parameter that bears one of them.
    static const Names names = {"at",      "pad",  "fit", "rotate", "flip", "mirror",
                                "opacity", "clip", "is",  "motif",  "seed"};
    return names.contains(name);
}

// The value passes through `toText`, so the list [10, 20] and the text "10 20" give the same two
// numbers, and numeric items keep three decimals. A word that is not a number throws.
std::vector<double> numbers(const Value& value) {
    std::vector<double> list;
    for (const std::string& word : words(toText(value))) list.push_back(toNumber(word));
    return list;
}

std::string escaped(const std::string& text) {
    // The returned string is built from the buffer before g_autofree releases it.
    g_autofree gchar* safe = g_markup_escape_text(text.c_str(), -1);
    return safe;
}

// An absent attribute gives a default `Value`. Callers that must tell absent from present ask
// `find` first.
Value valueOf(const Element& element, std::string_view name, const Scope& scope) {
    const Attribute* attribute = element.find(name);
    return attribute ? attribute->value(scope) : Value();
}

/// `rotate` and `flip`, about a point.
std::string turning(const Element& element, const Scope& scope, double x, double y) {
    const Value angle = valueOf(element, "rotate", scope);
    const bool isFlipped = isTrue(valueOf(element, "flip", scope));
    if (!isTrue(angle) && !isFlipped) return "";
    // SVG applies the rightmost step first: the point moves to the origin, the drawing is flipped,
    // then turned, then moved back. With x = 50 and only `flip`, a point at 60 goes to 10, then
    // -10, then 40.
    return fmt::format("translate({} {})rotate({})scale({} 1)translate({} {})", x, y, angle.asNumber(),
                       isFlipped ? -1 : 1, -x, -y);
}

/// Puts the origin at `x y`, or at `x y scale`.
std::string moving(const std::vector<double>& at) {
    // No numbers mean no transform, two mean a scale of 1, and a single number throws. Numbers
    // after the third are ignored.
    if (at.empty()) return "";
    if (at.size() < 2) throw ArtError("at needs an x and a y");
    return fmt::format("translate({} {})scale({})", at[0], at[1], at.size() > 2 ? at[2] : 1);
}

/// Maps a motif's own box into a place of the given size.
std::string fitting(const std::vector<double>& box, double width, double height, std::string_view fit) {
    // For the box "0 0 100 50" in a place of 200 by 200, the scales are 2 and 4. By default the
    // smaller wins, the drawing is 100 high, and half of the 100 left over goes above it. With
    // "cover" the scale is 4, the width 400 and the shift to the left 100.
    if (box.size() != 4) throw ArtError("a box is \"left top width height\"");
    double scaleX = width / box[2];
    double scaleY = height / box[3];
    if (fit != "stretch")
        scaleX = scaleY = fit == "cover" || fit == "top" ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    // The share of the spare height that goes above the drawing. Spare width is split evenly for
    // each `fit`, and "stretch" leaves nothing spare.
    const double shareAbove = fit == "top" ? 0 : fit == "bottom" ? 1 : 0.5;
    return fmt::format("translate({:.3f} {:.3f})scale({:.5f} {:.5f})translate({} {})", (width - box[2] * scaleX) / 2,
                       (height - box[3] * scaleY) * shareAbove, scaleX, scaleY, -box[0], -box[1]);
}

/// A layer of a catalogue line as the element that means the same.
Element toElement(const Json& layer) {
    // Markup may hold several elements, so a group wraps them and a layer stays a single element.
    if (layer.isText()) return {.tag = "g", .children = parseMarkup(layer.asText(), "layer")};
    Element element{.tag = layer.text("motif")};
    if (element.tag.empty()) throw ArtError("a layer needs a motif");
    for (const auto& [name, value] : layer.members()) {
        // Values become text here, so a JSON list such as [10, 20] arrives as "10 20", the form
        // that `numbers` splits again.
        if (name != "motif") element.add(name, toText(value));
    }
    return element;
}

class Painter {
public:
    Painter(const Library& library, const Json& design)
        : library_(library), design_(design), canvas_{.palette = library.palette()} {
        // These go into the outermost scope, from which motifs that are not parts also start. The
        // later `w` and `h` hide variables of the same names.
        for (const auto& [name, value] : design["variables"].members()) picture_.set(name, value);
    }

    Drawing paint() {
        std::vector<Element> layers;
        for (const Json& layer : design_.list("layers")) layers.push_back(toElement(layer));
        const auto size = design_.has("size") ? numbers(design_["size"]) : naturalSize(layers.at(0));
        // The limits apply before rounding: 0.5 is refused, while 300.2 passes and becomes 301.
        if (size.size() != 2 || std::ranges::min(size) < 1 || std::ranges::max(size) > longestSide) {
            throw ArtError("size must be [width, height], from 1 to {}", longestSide);
        }
        Drawing drawing{.width = static_cast<int>(std::ceil(size[0])), .height = static_cast<int>(std::ceil(size[1]))};
        picture_.set("w", drawing.width);
        picture_.set("h", drawing.height);
        // Seeding has to follow `naturalSize`, which works out parameter defaults that may draw
        // random numbers. This way the layers start from the same sequence whether the size was
        // given or worked out.
        canvas_.random.seed(static_cast<unsigned>(design_.amount("seed")));
        drawAll(layers, picture_);
        drawing.svg = document(drawing.width, drawing.height);
        // A caption in the design replaces the gathered one. It sees the design's variables, `w`
        // and `h`, but no `let` of a layer, because those live in child scopes that are gone by
        // now.
        drawing.caption =
            design_.has("caption") ? toText(compileTemplate(design_.text("caption"))(picture_)) : caption_;
        return drawing;
    }

private:
    // Binds the first layer's motif in a provisional room of 100 by 100, so that its size may
    // depend on its arguments. A `size` wins over a `box`; the box "0 0 120 80" gives 120 by 80. A
    // markup layer has the tag "g", which is looked up as a motif too, so such a design normally
    // states its size.
    std::vector<double> naturalSize(const Element& call) {
        const Motif& motif = findMotif(call.tag);
        Scope scope = picture_.child();
        scope.set("w", 100);
        scope.set("h", 100);
        bind(motif, argumentsOf(call, scope), scope);
        if (motif.body.find("size")) return numbers(valueOf(motif.body, "size", scope));
        const auto box = numbers(valueOf(motif.body, "box", scope));
        if (box.size() != 4) throw ArtError("\"{}\" needs a size", motif.name);
        return {box[2], box[3]};
    }

    std::string document(int width, int height) const {
        std::string definitions;
        // Works on a copy, since map keys cannot be changed. The first "@" is the id that
        // `Canvas::define` puts right after the tag, so an "@" further on stays as it is.
        for (auto [element, id] :
             std::vector<std::pair<std::string, int>>(canvas_.definitions.begin(), canvas_.definitions.end())) {
            definitions += element.replace(element.find('@'), 1, fmt::format("d{}", id));
        }
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
                           R"(stroke-linecap="round" stroke-linejoin="round"><defs>{2}</defs>{3}</svg>)",
                           width, height, definitions, svg_);
    }

    void drawAll(const std::vector<Element>& elements, const Scope& outer) {
        // One scope serves the whole list: a `let` reaches the siblings after it and their
        // children, and ends with the list.
        Scope scope = outer.child();
        for (const Element& element : elements) {
            try {
                drawRepeated(element, scope);
            } catch (const PlacedError&) {
                // Must come before the `ArtError` handler, its base class. Otherwise each
                // enclosing element would add its own place to the message, and the innermost one
                // is the most exact.
                throw;
            } catch (const ArtError& error) {
                // Without an origin the error stays unplaced, so that an enclosing element can
                // still add its own.
                if (element.origin.empty()) throw;
                throw PlacedError("{} (at {})", error.what(), element.origin);
            }
        }
    }

    void drawRepeated(const Element& element, Scope& scope) {
        // Without a loop the element works directly in the scope of its siblings, which is what
        // lets a `let` reach them.
        if (!element.loop) return drawOnce(element, scope);
        int index = 0;
        for (const Value& item : toList(element.loop->list(scope))) {
            // A fresh scope for each pass keeps a `let` from leaking into the next. The condition
            // is tested in `drawOnce`, so it can use the item and the index, which starts at 0.
            Scope pass = scope.child();
            pass.set(element.loop->item, item);
            pass.set(element.loop->index, index++);
            drawOnce(element, pass);
        }
    }

    void drawOnce(const Element& element, Scope& scope) {
        if (element.condition && !isTrue(element.condition(scope))) return;
        if (element.tag == "let") {
            // Values are set one by one, so an attribute can use those before it in the same
            // `let`.
            for (const Attribute& attribute : element.attributes) scope.set(attribute.name, attribute.value(scope));
        } else if (element.tag == "caption") {
            caption_ += toText(valueOf(element, "text", scope));
        } else if (element.tag == "choose") {
            drawChoice(element, scope);
        } else {
            drawWithEffects(element, scope);
        }
    }

    void drawChoice(const Element& element, Scope& scope) {
        const Value choice = valueOf(element, "on", scope);
        std::string choices;
        for (const Element& child : element.children) {
            const auto names = words(child.source("is"));
            // The first match wins, and a child with no words in `is` matches any choice, so it
            // belongs last. Going through `drawRepeated` keeps the child's own loop and condition;
            // if that condition is false, nothing is drawn and no other child is tried.
            if (names.empty() || std::ranges::count(names, toText(choice)) > 0) return drawRepeated(child, scope);
            choices += fmt::format(" {}", child.source("is"));
        }
        // A choice that counts as false, such as "none" or 0, may go unmatched and draws nothing.
        if (isTrue(choice)) throw ArtError("\"{}\" is not one of:{}", toText(choice), choices);
    }

    void drawWithEffects(const Element& element, const Scope& scope) {
        // Marks where this element's output begins, so that it can be copied or wrapped once it is
        // written.
        const std::size_t start = svg_.size();
        isSvgTag(element.tag) ? drawShape(element, scope) : drawCall(element, scope);
        if (element.find("mirror")) {
            const double axis = toNumber(valueOf(element, "mirror", scope));
            // Copies the finished text instead of drawing again, so the mirrored half uses no new
            // random numbers and adds no caption. An axis of 50 sends x = 20 to 100 - 20 = 80.
            svg_ += fmt::format(R"x(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)x", 2 * axis, svg_.substr(start));
        }
        std::string effects;
        if (element.find("opacity"))
            effects += fmt::format(R"( opacity="{}")", toText(valueOf(element, "opacity", scope)));
        if (element.find("clip")) {
            const auto outline = fmt::format(R"(<path d="{}"/>)", toText(valueOf(element, "clip", scope)));
            // The clip goes on the outer group, which has no transform. The path is therefore read
            // in the coordinates around the element, and `at` or `rotate` does not move it.
            effects += fmt::format(R"( clip-path="{}")", canvas_.define("clipPath", "", outline));
        }
        if (effects.empty()) return;
        // Wrapping after the mirror step makes opacity and clip cover both halves.
        svg_.insert(start, fmt::format("<g{}>", effects));
        svg_ += "</g>";
    }

    void drawShape(const Element& element, const Scope& scope) {
        svg_ += "<" + element.tag;
        placeShape(element, scope);
        for (const Attribute& attribute : element.attributes) {
            if (isPlacement(attribute.name)) continue;
            const Value value = attribute.value(scope);
            if (attribute.name == "pen") {
                const auto pen = words(toText(value));
                if (pen.size() != 2) throw ArtError("a pen is \"colour width\"");
                // SVG would otherwise fill the shape with an inherited colour or black, where a
                // pen is meant to draw just the line.
                if (!element.find("fill")) writeAttribute("fill", "none");
                writeAttribute("stroke", toPaint(pen[0], canvas_.palette));
                writeAttribute("stroke-width", pen[1]);
            } else {
                const bool isPaint = attribute.name == "fill" || attribute.name == "stroke";
                writeAttribute(attribute.name, isPaint ? toPaint(value, canvas_.palette) : toText(value));
            }
        }
        svg_ += ">";
        if (element.text) svg_ += escaped(toText(element.text(scope)));
        // Children are written inside the tag, so they share its transform.
        drawAll(element.children, scope);
        svg_ += "</" + element.tag + ">";
    }

    /// `at` is the geometry of a simple shape, and the origin and scale of any other.
    void placeShape(const Element& element, const Scope& scope) {
        static const std::map<std::string_view, std::vector<std::string_view>> geometries = {
            {"rect", {"x", "y", "width", "height", "rx"}},
            {"circle", {"cx", "cy", "r"}},
            {"ellipse", {"cx", "cy", "rx", "ry"}}};
        const auto at = numbers(valueOf(element, "at", scope));
        std::string transform;
        if (const auto geometry = geometries.find(element.tag); geometry != geometries.end()) {
            // A circle with `at` "50 40 10" gets cx, cy and r. A shorter list leaves out the
            // remaining attributes, which may then be given by name, and surplus numbers are
            // ignored.
            for (std::size_t index = 0; index < std::min(at.size(), geometry->second.size()); ++index) {
                writeAttribute(geometry->second[index], toText(at[index]));
            }
            // The pivot is the first pair: the centre of a circle or ellipse, but the top left
            // corner of a rect. Without a pair there is neither turn nor flip.
            if (at.size() >= 2) transform = turning(element, scope, at[0], at[1]);
        } else {
            transform = moving(at) + turning(element, scope, 0, 0);
        }
        if (!transform.empty()) writeAttribute("transform", transform);
    }

    void writeAttribute(std::string_view name, std::string_view value) {
        fmt::format_to(std::back_inserter(svg_), R"( {}="{}")", name, value);
    }

    const Motif& findMotif(std::string_view name) const {
        const Motif* motif = library_.find(name);
        if (!motif) throw ArtError("there is no motif \"{}\"", name);
        return *motif;
    }

    static Arguments argumentsOf(const Element& call, const Scope& scope) {
        Arguments arguments;
        for (const Attribute& attribute : call.attributes) {
            if (!isPlacement(attribute.name)) arguments[attribute.name] = attribute.value(scope);
        }
        return arguments;
    }

    /// An empty argument leaves the default, so that a motif can hand on a parameter that it was not given.
    static void bind(const Motif& motif, Arguments arguments, Scope& scope) {
        // Only empty text counts as not given; 0 and "none" still replace the default.
        std::erase_if(arguments, [](const auto& argument) { return argument.second == Value(""); });
        for (const auto& [name, value] : arguments) {
            if (std::ranges::count(motif.parameters, name, &Attribute::name) > 0) continue;
            std::string names;
            for (const Attribute& parameter : motif.parameters) names += " " + parameter.name;
            throw ArtError("\"{}\" has no parameter \"{}\"; it has:{}", motif.name, name, names);
        }
        // Parameters are set in their declared order, so a default can build on earlier ones,
        // including values that the caller gave.
        for (const Attribute& parameter : motif.parameters) {
            // Worked out even when it is not needed, so that giving one parameter leaves the random others alone.
            const Value fallback = parameter.value(scope);
            const auto given = arguments.find(parameter.name);
            scope.set(parameter.name, given == arguments.end() ? fallback : given->second);
        }
    }

    void drawCall(const Element& call, const Scope& caller) {
        const std::string name = call.tag == "call" ? toText(valueOf(call, "motif", caller)) : call.tag;
        // A `call` picks its motif while drawing, and an empty name or "none" draws nothing.
        if (!isTrue(name)) return;
        const Motif& motif = findMotif(name);
        if (++depth_ > deepestCall) throw ArtError("\"{}\" calls itself without end", name);
        // Arguments and place are worked out before the generator is swapped, so they draw from
        // the caller's random numbers.
        Arguments arguments = argumentsOf(call, caller);
        const auto at = placeOf(call, motif, caller);

        std::optional<std::mt19937> outerRandom;
        if (const Value seed = valueOf(call, "seed", caller); !toText(seed).empty()) {
            // The same seed text gives the motif the same numbers wherever it stands. The caller's
            // generator is put aside and later resumes where it stopped, however many numbers the
            // motif uses.
            outerRandom = std::exchange(canvas_.random, std::mt19937(g_str_hash(toText(seed).c_str())));
        }
        // A part sees its caller's variables, while another motif sees just those of the picture.
        Scope scope = (motif.isPart ? caller : picture_).child();
        const bool hasRoom = at.size() == 4;
        // Set before `bind`, because parameter defaults may refer to `w` and `h`.
        scope.set("w", hasRoom ? Value(at[2]) : caller.get("w"));
        scope.set("h", hasRoom ? Value(at[3]) : caller.get("h"));
        bind(motif, std::move(arguments), scope);

        // With room for the motif, the pivot is the middle of that room: `at` "10 20 100 50" moves
        // by 10 20 and turns about 50 25.
        std::string transform = hasRoom ? moving({at[0], at[1]}) + turning(call, caller, at[2] / 2, at[3] / 2)
                                        : moving(at) + turning(call, caller, 0, 0);
        if (hasRoom && motif.body.find("box")) {
            const Value fit = call.find("fit") ? valueOf(call, "fit", caller) : valueOf(motif.body, "fit", scope);
            // Added last and so applied first: the box is fitted into the room before the room is
            // turned and moved.
            transform += fitting(numbers(valueOf(motif.body, "box", scope)), at[2], at[3], toText(fit));
        }
        drawBody(motif, scope, transform);
        if (outerRandom) canvas_.random = *outerRandom;
        --depth_;
    }

    void drawBody(const Motif& motif, const Scope& scope, const std::string& transform) {
        svg_ += "<g";
        if (!transform.empty()) writeAttribute("transform", transform);
        // Keeps a stroke set by the caller's shapes from being inherited. A part leaves it alone
        // and takes it over.
        if (!motif.isPart) writeAttribute("stroke", "none");
        svg_ += ">";
        const std::size_t captionLength = caption_.size();
        drawAll(motif.body.children, scope);
        // The word on a wine jar or a shop sign is decoration when another motif puts it there.
        if (depth_ > 1 && motif.body.find("box")) caption_.resize(captionLength);
        svg_ += "</g>";
    }

    /// Without `at`, a motif fills its caller's room and a part shares its caller's origin.
    static std::vector<double> placeOf(const Element& call, const Motif& motif, const Scope& caller) {
        // An `at` of two or three numbers is returned unchanged and `pad` has no effect on it. In
        // a room of 200 by 100, a pad of 10 gives 10 10 180 80.
        auto at = numbers(valueOf(call, "at", caller));
        if (at.empty() && !motif.isPart) at = {0, 0, toNumber(caller.get("w")), toNumber(caller.get("h"))};
        if (at.size() != 4) return at;
        const double pad = valueOf(call, "pad", caller).asNumber();
        return {at[0] + pad, at[1] + pad, at[2] - 2 * pad, at[3] - 2 * pad};
    }

    const Library& library_;
    // Held by reference, like the library, so both must outlive the painter.
    const Json& design_;
    Canvas canvas_;
    // Refers to this object's own `canvas_`, so a copied painter would go on using the canvas of
    // the first.
    Scope picture_{.canvas = canvas_};
    // Text is added at the end or inserted at the start of the current element, so offsets held by
    // enclosing elements stay valid.
    std::string svg_;
    std::string caption_;
    // Counts nested motif calls; nested shapes do not raise it.
    int depth_ = 0;
};

}  // namespace

// A new painter for each picture means that no random state, definition or caption carries over.
Drawing draw(const Library& library, const Json& design) {
    return Painter(library, design).paint();
}

}  // namespace tavorin::art
