/*
 * Expands the catalogue's JSON lines into one recipe per output path. Catalogue::add() parses a
 * file and hands each entry to a LineReader, which spells out the range in "n", picks the fields
 * for each item, works out its path from a template and files it as a sound, a sheet frame or a
 * picture with its states. Problems end up in the catalogue's errors with file and line, so the
 * remaining entries are still read.
 */
#include "baker/catalogue.h"

#include <glib.h>

#include <regex>
#include <sstream>

#include "baker/expression.h"
#include "baker/support.h"

namespace tavorin::art {
namespace {

/// One member of a line's range.
struct Item {
    std::string name;
    /// How far through its run of numbers it is, from 0 up to 1.
    double progress = 0;
};

/// Spells out "1-3 7 dot", "01-12" or "walk/1-6".
std::vector<Item> parseRange(const Json& range) {
    // The prefix is lazy, so the digits before the dash go to the number: "walk/01-12" splits into
    // "walk/", "01" and "12". Six digits at most keep std::stoi in range.
    static const std::regex run(R"((.*?)(\d{1,6})-(\d{1,6}))");
    // A line without a range still stands for one item, with an empty name.
    if (range.isNull()) return {Item{}};
    std::vector<Item> items;
    for (const std::string& word : words(toText(range))) {
        std::smatch parts;
        if (!std::regex_match(word, parts, run)) {
            items.push_back({.name = word});
            continue;
        }
        const int first = std::stoi(parts[2]);
        const int count = std::stoi(parts[3]) - first + 1;
        if (count < 1) throw ArtError("the range {} runs backwards", word);
        for (int step = 0; step < count; ++step) {
            // The first number's length sets the padding: "01-12" starts with "01", "1-12" with
            // "1". Progress stays below 1, so "1-4" gives 0, 0.25, 0.5 and 0.75.
            items.push_back({.name = fmt::format("{}{:0{}}", parts.str(1), first + step, parts.length(2)),
                             .progress = static_cast<double>(step) / count});
        }
    }
    return items;
}

/// Replaces each per-item list by the element of this item. A short list repeats.
Json forItem(const Json& fields, std::size_t index) {
    if (!fields.isObject()) return fields;
    Json chosen = fields;
    for (auto& [name, value] : chosen.editMembers()) {
        // These two are lists in their own right and must not be cut down to one element.
        if (value.elements().empty() || name == "states" || name == "n") continue;
        if (name == "layers") {
            // Layers are all kept; the choice is made inside each of them.
            for (Json& layer : value.editElements()) layer = forItem(layer, index);
        } else if ((name != "size" && name != "at") || value.elements().front().isArray()) {
            // With two colours, the item at index 2 gets element 2 % 2 = 0, the first again. The
            // element is copied before it replaces the list that holds it.
            value = Json(value.elements()[index % value.elements().size()]);
        }
    }
    return chosen;
}

/// What is left of a line after its own keys is its first layer.
Json toDesign(Json line, const Json& variables, const std::string& seedText) {
    // The seed hangs on the given text alone: a picture's states share that of its base path, and
    // a sheet's frames that of the sheet.
    Json design = Json::object({{"variables", variables}, {"seed", g_str_hash(seedText.c_str())}});
    for (const char* key : {"size", "caption"}) {
        if (line.has(key)) design.set(key, line[key]);
    }
    Json::Array layers = line.list("layers");
    for (const char* key : {"path", "sheet", "n", "states", "size", "caption", "layers", "note"}) line.erase(key);
    // A line with nothing of its own adds no layer to those it lists, but a design without any
    // layers still gets one.
    if (line.size() > 0 || layers.empty()) layers.insert(layers.begin(), line);
    return design.set("layers", layers);
}

// The path is a template over n, i and t. The empty palette and canvas are there because a scope
// needs them; only the text is used.
std::string pathOf(const Json& line, const Json& variables) {
    const Palette noColors;
    Canvas canvas{.palette = noColors};
    Scope scope{.canvas = canvas};
    for (const auto& [name, value] : variables.members()) scope.set(name, value);
    std::string path = toText(compileTemplate(line.text("path"))(scope));
    if (path.empty()) throw ArtError("a line needs a path");
    return path;
}

void checkPath(const std::string& path, Recipe::Kind kind) {
    // Two dots are refused anywhere, even within a file name such as "a..b.png".
    if (path.starts_with('/') || path.find("..") != path.npos) throw ArtError("{} leaves the resources", path);
    const bool isSound = kind == Recipe::Kind::sound;
    if (!path.ends_with(isSound ? ".wav" : ".png") && !path.ends_with(isSound ? ".mp3" : ".jpg")) {
        throw ArtError("{} must end in {}", path, isSound ? ".wav or .mp3" : ".png or .jpg");
    }
}

/// Entries stand one to a line, so the first line that does not parse alone is the culprit.
std::string describeBadJson(std::string_view text, const std::string& fileName) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.ends_with(',')) line.pop_back();
        if (line.starts_with('{') && !Json::parse(line)) return fmt::format("{}:{}: not valid JSON", fileName, number);
    }
    return fileName + ": not a JSON list (is a comma missing or left over?)";
}

class LineReader {
public:
    LineReader(Catalogue& catalogue, std::string origin) : catalogue_(catalogue), origin_(std::move(origin)) {}

    void read(const Json& line) {
        const std::vector<Item> items = parseRange(line["n"]);
        for (std::size_t index = 0; index < items.size(); ++index) {
            const Item& item = items[index];
            readItem(forItem(line, index), Json::object({{"n", item.name}, {"i", index}, {"t", item.progress}}));
        }
    }

private:
    void readItem(const Json& line, const Json& variables) {
        const std::string path = pathOf(line, variables);
        // A sound keeps its chosen line as the design and takes no states.
        if (line.has("sound")) return add(path, Recipe::Kind::sound, line);
        // Here the path is the name of a frame within the sheet, not a file.
        if (line.has("sheet")) return addFrame(line.text("sheet"), path, toDesign(line, variables, line.text("sheet")));
        add(path, Recipe::Kind::picture, toDesign(line, variables, path));
        for (const Json& state : line.list("states")) {
            // "ui/button.png" with the state "hover" becomes "ui/button_hover.png". The dot is
            // sure to be found because add() has already checked the ending of the base path.
            const std::string statePath = std::string(path).insert(path.rfind('.'), "_" + state.asText());
            add(statePath, Recipe::Kind::picture, toDesign(Json(line).set("state", state), variables, path));
        }
    }

    void add(const std::string& path, Recipe::Kind kind, Json design) {
        checkPath(path, kind);
        // The first entry for a path stays. A second is reported without throwing, so the other
        // items of its line still go through.
        const auto [entry, isNew] = catalogue_.recipes.try_emplace(path, Recipe{kind, origin_, std::move(design)});
        if (!isNew)
            catalogue_.errors.push_back(
                fmt::format("{}: {} is already catalogued at {}", origin_, path, entry->second.origin));
    }

    void addFrame(const std::string& sheet, const std::string& name, Json design) {
        const std::string path = sheet + ".png";
        const auto known = catalogue_.recipes.find(path);
        if (known == catalogue_.recipes.end() || known->second.kind != Recipe::Kind::sheet) {
            // Starts a new sheet, or, when the path belongs to another kind of recipe, lets add()
            // report the clash.
            return add(path, Recipe::Kind::sheet, Json::object({{name, std::move(design)}}));
        }
        if (known->second.design.has(name)) throw ArtError("{} already has a frame {}", sheet, name);
        known->second.design.set(name, std::move(design));
    }

    Catalogue& catalogue_;
    std::string origin_;
};

}  // namespace

Catalogue Catalogue::load(const std::filesystem::path& folder) {
    Catalogue catalogue;
    for (const auto& file : filesBelow(folder)) catalogue.add(readFile(file), file.filename().string());
    return catalogue;
}

void Catalogue::add(std::string_view text, const std::string& fileName) {
    const std::optional<Json> lines = Json::parse(text);
    if (!lines || !lines->isArray()) return errors.push_back(describeBadJson(text, fileName));
    // The opening bracket has the first line to itself.
    int lineNumber = 1;
    for (const Json& line : lines->elements()) {
        const std::string origin = fmt::format("{}:{}", fileName, ++lineNumber);
        try {
            LineReader(*this, origin).read(line);
        } catch (const ArtError& error) {
            errors.push_back(fmt::format("{}: {}", origin, error.what()));
        }
    }
}

}  // namespace tavorin::art
