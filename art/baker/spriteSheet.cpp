/*
 * Trims each added frame, keeps equal pictures once, and lays them out on shelves in one image
 * with a JSON descriptor. Frames hold an index into pictures_, and arrange returns its places
 * under those same indexes, which is how pack joins a name to its picture and its place. Packing
 * changes nothing in the sheet, so frames may be added between packs.
 */
#include "baker/spriteSheet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tavorin::art {
namespace {

constexpr int margin = 2;

}  // namespace

void SpriteSheet::add(const std::string& name, const Bitmap& frame) {
    const Area visible = frame.visibleArea();
    Bitmap picture = frame.cropped(visible);
    // When no equal picture is found, this is the size of pictures_, the very index that push_back
    // then gives the new one.
    const auto index = static_cast<std::size_t>(std::ranges::find(pictures_, picture) - pictures_.begin());
    if (index == pictures_.size()) pictures_.push_back(std::move(picture));
    frames_[name] = {.picture = index, .source = {visible.x, visible.y, frame.width, frame.height}};
}

/// Shelves, tallest pictures first, about as wide as makes the sheet square.
std::vector<Area> SpriteSheet::arrange() const {
    double area = 0;
    for (const Bitmap& picture : pictures_) area += (picture.width + margin) * (picture.height + margin);
    // Four pictures of 10 by 10 take 12 by 12 each with their margins: the root of 576 is 24,
    // times 1.15 gives 27, so two fit on a shelf and the third starts the next at y 14.
    const int shelfWidth = static_cast<int>(std::sqrt(area) * 1.15);

    std::vector<std::size_t> order(pictures_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [this](std::size_t index) { return pictures_[index].height; });

    std::vector<Area> places(pictures_.size());
    int x = margin, y = margin, nextShelf = margin;
    for (const std::size_t index : order) {
        const Bitmap& picture = pictures_[index];
        // A first picture wider than the shelf stays at the top, since nextShelf still equals y.
        if (x + picture.width > shelfWidth) {
            x = margin;
            y = nextShelf;
        }
        places[index] = {x, y, picture.width, picture.height};
        x += picture.width + margin;
        nextShelf = std::max(nextShelf, y + picture.height + margin);
    }
    return places;
}

SpriteSheet::Packed SpriteSheet::pack() const {
    const std::vector<Area> places = arrange();
    int width = 0, height = 0;
    for (const Area& place : places) {
        width = std::max(width, place.x + place.width + margin);
        height = std::max(height, place.y + place.height + margin);
    }
    Bitmap image(width, height);
    for (std::size_t index = 0; index < places.size(); ++index)
        image.paste(pictures_[index], places[index].x, places[index].y);

    Json frames = Json::array();
    Json frameIndex = Json::object();
    for (const auto& [name, frame] : frames_) {
        const Area& place = places[frame.picture];
        frames.push(Json::object({{"x", place.x},
                                  {"y", place.y},
                                  {"width", place.width},
                                  {"height", place.height},
                                  {"sourceX", frame.source.x},
                                  {"sourceY", frame.source.y},
                                  {"sourceWidth", frame.source.width},
                                  {"sourceHeight", frame.source.height}}));
        // Read after the push, the size counts from one: the first name gets 1.
        frameIndex.set(name, frames.size());
    }
    const Json sheet = Json::object({{"frames", frames}, {"sheetContentWidth", width}, {"sheetContentHeight", height}});
    return {.image = std::move(image), .descriptor = Json::object({{"sheet", sheet}, {"frameIndex", frameIndex}})};
}

}  // namespace tavorin::art
