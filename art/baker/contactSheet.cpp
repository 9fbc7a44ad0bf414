/*
 * Lays out labelled previews of catalogue recipes or motifs on one large bitmap. The samplesOf()
 * functions choose what matches the patterns and turn it into labelled designs; contactSheet()
 * draws these in parallel as cells and then places them in rows from left to right. Drawing has to
 * be finished before placing starts, since the rows depend on the size of the cells.
 */
#include "baker/contactSheet.h"

#include <fnmatch.h>
#include <glib.h>
#include <string.h>

#include <algorithm>

#include "baker/support.h"

namespace tavorin::art {
namespace {

constexpr int sheetWidth = 1800;
constexpr int gap = 8;
constexpr int labelHeight = 18;
constexpr int labelLetterWidth = 7;
constexpr std::uint32_t ground = 0xff4b4f58;

// A pattern matches as a wildcard on the name, where "*" also spans slashes, or by its last part:
// "art/motifs/door.json" picks whatever comes from a file called "door.json".
bool matches(const std::vector<std::string>& patterns, const std::string& name, const std::string& file) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 || std::filesystem::path(pattern).filename() == file;
    });
}

Bitmap renderLabel(const std::string& label) {
    // Counts bytes, not letters: "door" takes 4 * 7 + 8 = 36 pixels, and a label beyond ASCII gets
    // more room per letter.
    const int width = static_cast<int>(label.size()) * labelLetterWidth + gap;
    // The call escapes the label, so "&" or "<" in it cannot break the SVG.
    g_autofree gchar* svg = g_markup_printf_escaped(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">)"
        R"(<text y="13" font-family="Noto Sans CJK TC" font-size="13" fill="#fff">%s</text></svg>)",
        width, labelHeight, label.c_str());
    return Bitmap::render({.width = width, .height = labelHeight, .svg = svg});
}

Bitmap renderCell(const Library& library, const Sample& sample, int cellSize) {
    const Drawing drawing = draw(library, sample.design);
    // Shrinks but never enlarges: a 400 by 200 drawing in a cell of 100 is scaled by 0.25 to 100
    // by 50.
    const double scale = std::min(1.0, static_cast<double>(cellSize) / std::max(drawing.width, drawing.height));
    const Bitmap picture = Bitmap::render(drawing, scale);
    const Bitmap label = renderLabel(sample.label);
    Bitmap cell(std::max(picture.width, label.width), picture.height + labelHeight);
    cell.paste(label, 0, 0);
    cell.paste(picture, 0, labelHeight);
    return cell;
}

}  // namespace

std::vector<Sample> samplesOf(const Catalogue& catalogue, const std::vector<std::string>& patterns) {
    std::vector<Sample> samples;
    for (const auto& [path, recipe] : catalogue.recipes) {
        // The origin reads "file:line", and only the part before the colon is compared.
        if (!matches(patterns, path, recipe.origin.substr(0, recipe.origin.find(':')))) continue;
        const std::filesystem::path file(path);
        if (recipe.kind == Recipe::Kind::picture) {
            samples.push_back({(file.parent_path().filename() / file.stem()).string(), recipe.design});
        } else if (recipe.kind == Recipe::Kind::sheet) {
            for (const auto& [name, design] : recipe.design.members())
                samples.push_back({file.stem().string() + " " + name, design});
        }
    }
    // Compares runs of digits as numbers, so "walk 2" comes before "walk 10".
    std::ranges::sort(
        samples, [](const Sample& a, const Sample& b) { return strverscmp(a.label.c_str(), b.label.c_str()) < 0; });
    return samples;
}

std::vector<Sample> samplesOf(const Library& library, const std::vector<std::string>& patterns) {
    std::vector<Sample> samples;
    for (const Motif* motif : library.motifs()) {
        if (!matches(patterns, motif->name, motif->fileName)) continue;
        Json layer = Json::object({{"motif", motif->name}});
        const Attribute* text = motif->body.find("text");
        // A motif whose text attribute has an empty source gets sample text to show.
        if (text && text->source.empty()) layer.set("text", "府邸");
        // No catalogue line supplies variables here, so a fixed "t" takes the place of an item's
        // progress.
        samples.push_back(
            {motif->name, Json::object({{"layers", Json::array({layer})}, {"variables", Json::object({{"t", 0.4}})}})});
    }
    return samples;
}

Bitmap contactSheet(const Library& library, const std::vector<Sample>& samples, int cellSize) {
    if (samples.empty()) throw ArtError("nothing matches");
    std::vector<Bitmap> cells(samples.size());
    const auto errors = inParallel(samples.size(), [&](std::size_t index) {
        try {
            // Each worker fills its own slot of a vector that already has its full size, so no
            // lock is needed.
            cells[index] = renderCell(library, samples[index], cellSize);
        } catch (const ArtError& error) {
            throw ArtError("{}: {}", samples[index].label, error.what());
        }
    });
    // One bad sample stops the whole sheet, but the message gathers all the errors.
    if (!errors.empty()) throw ArtError("{}", fmt::join(errors, "\n"));

    std::vector<Area> places;
    int x = gap, y = gap, bottom = gap;
    for (const Bitmap& cell : cells) {
        // A cell that would cross the right edge starts a new row below the tallest cell so far.
        // After cells 50 and 80 high at y = 8, that is 8 + 80 + 8 = 96.
        if (x + cell.width > sheetWidth) {
            x = gap;
            y = bottom;
        }
        places.push_back({.x = x, .y = y});
        x += cell.width + gap;
        bottom = std::max(bottom, y + cell.height + gap);
    }
    // The height is known only once every cell has its place, which is why the places are kept and
    // the pasting waits until now.
    Bitmap sheet(sheetWidth, bottom, ground);
    for (std::size_t index = 0; index < cells.size(); ++index)
        sheet.paste(cells[index], places[index].x, places[index].y);
    return sheet;
}

}  // namespace tavorin::art
