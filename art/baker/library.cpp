/*
 * Loads motifs, parts and palette colours from the files below a folder and answers lookups by
 * name. load passes each file to add, which parses it and sends its elements to the palette or to
 * addMotif. The order of the files matters: a motif can be `like` only one that was added before
 * it, and a later palette colour replaces an earlier one of the same name.
 */
#include "baker/library.h"

#include <algorithm>
#include <set>
#include <utility>

#include "baker/support.h"

namespace tavorin::art {
namespace {

// Every attribute that is not listed here becomes a parameter, so a new attribute with a meaning
// of its own must join the list.
bool isParameter(std::string_view attribute) {
    static const std::set<std::string_view> others = {"name", "about", "box", "size", "fit", "like"};
    return !others.contains(attribute);
}

}  // namespace

Library Library::load(const std::filesystem::path& folder) {
    Library library;
    for (const auto& file : filesBelow(folder)) library.add(readFile(file), file.filename().string());
    return library;
}

void Library::add(std::string_view text, const std::string& fileName) {
    // Each digest takes in the one before, so the order of the files counts as well as their text;
    // their names do not.
    version_ = digest(version_ + std::string(text));
    // The root's own tag and attributes are ignored; it only groups its children.
    for (Element& root : parseMarkup(text, fileName)) {
        for (Element& element : root.children) {
            if (element.tag == "palette") {
                for (const Attribute& color : element.attributes) palette_[color.name] = color.source;
            } else if (element.tag == "motif" || element.tag == "part") {
                addMotif(std::move(element), fileName);
            } else {
                throw ArtError("{}: expected a motif, a part or a palette", element.origin);
            }
        }
    }
}

void Library::addMotif(Element element, const std::string& fileName) {
    Motif motif{.name = std::string(element.source("name")), .fileName = fileName, .isPart = element.tag == "part"};
    if (const Motif* first = find(motif.name)) {
        throw ArtError("{}: \"{}\" is already drawn at {}", element.origin, motif.name, first->body.origin);
    }
    if (const std::string_view like = element.source("like"); !like.empty()) {
        const Motif* model = find(like);
        if (!model) throw ArtError("{}: \"{}\" must come first", element.origin, like);
        // These already include whatever the model inherited, so chains of `like` need no further
        // lookups.
        motif.parameters = model->parameters;
    }
    for (const Attribute& attribute : element.attributes) {
        if (!isParameter(attribute.name)) continue;
        // An override keeps its inherited place and a new parameter goes last: w, h with h and c
        // given becomes w, h, c.
        const auto inherited = std::ranges::find(motif.parameters, attribute.name, &Attribute::name);
        (inherited == motif.parameters.end() ? motif.parameters.emplace_back() : *inherited) = attribute;
    }
    motif.body = std::move(element);
    // Must come before the move below, which empties the name.
    if (!motif.isPart) order_.push_back(motif.name);
    motifs_.emplace(std::string(motif.name), std::move(motif));
}

// Gives null for an unknown name. The pointer stays valid while more motifs are added, as a
// std::map does not move its entries.
const Motif* Library::find(std::string_view name) const {
    const auto found = motifs_.find(name);
    return found == motifs_.end() ? nullptr : &found->second;
}

std::vector<const Motif*> Library::motifs() const {
    std::vector<const Motif*> list;
    for (const std::string& name : order_) list.push_back(find(name));
    return list;
}

std::string Library::describe() const {
    std::string table;
    std::string_view fileName;
    for (const Motif* motif : motifs()) {
        // Puts in the new file name and compares the old one, so a heading appears only where the
        // file changes.
        if (std::exchange(fileName, motif->fileName) != motif->fileName) {
            table += fmt::format("\n### {}\n\n| motif | parameters | notes |\n|---|---|---|\n", fileName);
        }
        const std::string_view like = motif->body.source("like");
        std::string parameters = like.empty() ? "" : fmt::format("as `{}`; ", like);
        for (const Attribute& attribute : motif->body.attributes) {
            if (!isParameter(attribute.name)) continue;
            // Only a literal default is shown: w="10" prints as w=10, while h="{w / 2}" prints as
            // h.
            const bool isPlain = !attribute.source.empty() && attribute.source.find('{') == std::string::npos;
            parameters += attribute.name + (isPlain ? "=" + attribute.source : "") + " ";
        }
        table += fmt::format("| `{}` | {}| {} |\n", motif->name, parameters, motif->body.source("about"));
    }
    return table;
}

}  // namespace tavorin::art
