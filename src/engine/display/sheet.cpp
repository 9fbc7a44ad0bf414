/*
 * Turns a picture and its JSON descriptor into frames looked up by name, and keeps the result for
 * later calls. A frame holds a pointer to its picture, so the picture has to outlive the sheet.
 */
#include "engine/display/sheet.h"

#include "engine/core/json.h"
#include "engine/draw/pictures.h"
#include "engine/io/dataModules.h"

namespace tavorin {
namespace {

Frame parseFrame(const Picture& picture, const Json& fields, SheetFrames frames) {
    const Size packed(fields.number("width"), fields.number("height"));
    const Bounds source = Bounds::at({fields.number("x"), fields.number("y")}, packed);
    const bool isCut = frames == SheetFrames::cut && !picture.path.empty();
    // A cut frame of 32 by 32 at (64, 0) becomes a picture of its own, so its source is then 32 by
    // 32 at the origin.
    return {.picture = isCut ? &pictures().part(picture, source) : &picture,
            .source = isCut ? Bounds::at({}, packed) : source,
            .offset = {fields.number("sourceX"), fields.number("sourceY")},
            .size = {std::max(fields.number("sourceWidth"), packed.width),
                     std::max(fields.number("sourceHeight"), packed.height)}};
}

}  // namespace

const Frame* Sheet::find(std::string_view name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : &found->second;
}

const Sheet& Sheets::get(std::string_view path, SheetFrames frames) {
    // The mode is part of the key: one path asked for in both modes gives two sheets.
    auto key = std::pair(std::string(path), frames);
    if (const auto known = sheets_.find(key); known != sheets_.end()) return known->second;
    const std::string& stem = key.first;
    const Picture& picture = pictures().get(stem + ".png");
    const Json& descriptor = dataModule(stem + ".json");
    // Entries of a std::map stay put, so references handed out earlier survive this insertion.
    Sheet& sheet = sheets_[key];
    for (const auto& [name, position] : descriptor["frameIndex"].members()) {
        sheet.frames[name] = parseFrame(picture, descriptor["sheet"]["frames"][position.asInteger()], frames);
    }
    return sheet;
}

}  // namespace tavorin
