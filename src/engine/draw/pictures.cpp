/*
 * Catalogues pictures by path, learning each one's size from its file's header without decoding
 * any pixels. `find` is the lookup that `get`, `pin` and `decodeAhead` build on: it answers from
 * the map, or else peeks at the file and adds an entry. Pointers given out stay good, as the queue
 * of preloads needs, because a map's entries do not move and none is erased here. A rise in
 * `revision` marks new pixels: `changed` also records where they are, `reload` does not.
 */
#include "engine/draw/pictures.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace tavorin {
namespace {

constexpr double largestSide = 8192;

// Past the end of the file, `get` gives -1, which goes in as 0xff: only the stream's state tells
// of a short file.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(in.get());
    return value;
}

Size peekPng(std::istream& in) {
    in.seekg(16);
    const auto width = readBigEndian(in, 4);
    return {width, readBigEndian(in, 4)};
}

Size peekJpeg(std::istream& in) {
    while (in) {
        const auto marker = readBigEndian(in, 2);
        const auto length = readBigEndian(in, 2);
        if (marker >> 8 != 0xff || length < 2) break;
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            in.ignore(1);
            const auto height = readBigEndian(in, 2);
            return {readBigEndian(in, 2), height};
        }
        // The length counts its own two bytes, already read: a length of 16 leaves 14 to skip.
        in.ignore(length - 2);
    }
    return {};
}

std::optional<Size> peekSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto magic = readBigEndian(in, 2);
    const Size size = magic == 0x8950 ? peekPng(in) : magic == 0xffd8 ? peekJpeg(in) : Size();
    // A missing file ends here too: its magic reads as 0xffff, which matches neither format, and
    // the stream has failed.
    if (!in || std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > largestSide) return {};
    return size;
}

/// Of a picture's changes, enough for the frames in which a screen's words first appear, each a glyph.
constexpr std::size_t changesKept = 512;

}  // namespace

void Picture::changed(const Bounds& area) {
    changes.emplace_back(++revision, area);
    if (changes.size() > changesKept) changes.pop_front();
}

std::optional<Bounds> Picture::changedSince(int since) const {
    // The revisions kept grow one by one, but one made without `changed` leaves a gap, and all might have changed.
    const auto first = std::ranges::find(changes, since + 1, &std::pair<int, Bounds>::first);
    // With 5, 6 and 7 kept, `since` 5 finds 6 and counts two entries for two revisions. If a bare
    // increment then makes 8 and `changed` makes 9, it counts three for four and gives up.
    if (first == changes.end() || changes.back().first != revision ||
        revision - since != std::distance(first, changes.end())) {
        return std::nullopt;
    }
    Bounds area = first->second;
    for (auto each = first; each != changes.end(); ++each) area = area.united(each->second);
    return area;
}

Pictures::Pictures() {
    const auto captions = Json::parse(files::read(folders().resources / "captions.json").value_or("")).value_or(Json());
    for (const auto& [path, caption] : captions.members()) captions_[path] = caption.asText();
}

const Picture* Pictures::find(std::string_view path) {
    if (const auto known = pictures_.find(path); known != pictures_.end()) return &known->second;
    // An absolute `path` replaces the resources folder here instead of being added to it.
    Picture picture{.path = std::string(path), .file = folders().resources / path};
    const auto size = peekSize(picture.file);
    if (!size) return nullptr;
    picture.size = *size;
    if (const auto caption = captions_.find(path); caption != captions_.end()) picture.caption = caption->second;
    return &pictures_.emplace(path, std::move(picture)).first->second;
}

const Picture& Pictures::get(std::string_view path) {
    if (const Picture* picture = find(path)) return *picture;
    logs::warning(fmt::format("Failed to find image '{}'", path));
    return empty_;
}

const Picture& Pictures::part(const Picture& whole, const Bounds& area) {
    const auto key = std::pair(whole.path, std::array{area.left, area.top, area.right, area.bottom});
    if (const auto known = parts_.find(key); known != parts_.end()) return known->second;
    Picture part{
        .path = whole.path, .file = whole.file, .size = {area.width(), area.height()}, .caption = whole.caption};
    part.cut = area;
    return parts_.emplace(key, std::move(part)).first->second;
}

void Pictures::pin(std::string_view path) {
    // `has` enters the picture in the map, so the second lookup cannot miss.
    if (has(path)) pictures_.find(path)->second.isPinned = true;
}

void Pictures::preload(std::string_view path) {
    pin(path);
    decodeAhead(path);
}

void Pictures::decodeAhead(std::string_view path, Filter filter) {
    if (const Picture* picture = find(path)) decodeAhead(*picture, filter);
}

void Pictures::reload(std::string_view path) {
    const auto known = pictures_.find(path);
    if (known == pictures_.end()) return;
    known->second.size = peekSize(known->second.file).value_or(known->second.size);
    // No entry in `changes` goes with this, so `changedSince` cannot narrow it down to an area.
    ++known->second.revision;
    for (auto& [key, part] : parts_) {
        if (key.first == path) ++part.revision;
    }
}

}  // namespace tavorin
