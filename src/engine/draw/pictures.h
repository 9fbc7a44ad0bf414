#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/module.h"
#include "engine/draw/canvas.h"

namespace tavorin {

/// What is known of a picture without decoding it. Its pixels are read when it is first drawn, and again if its
/// texture has been dropped since.
struct Picture {
    std::string path;
    std::filesystem::path file;
    Size size;
    /// The words lettered on it.
    std::string caption;
    /// Its texture is among the last to be dropped.
    bool isPinned = false;
    /// For a part of the file, which is then all that is decoded and made a texture: where it lies in the file.
    std::optional<Bounds> cut;

    /// For a picture made in memory: premultiplied RGBA, and a number that grows when they change.
    std::vector<std::uint32_t> pixels;
    int revision = 0;
    /// Of its latest revisions, the pixels that each changed, the newest last: a texture some revisions behind takes
    /// only those.
    std::deque<std::pair<int, Bounds>> changes;
    /// Whether the renderer scans its pixels for where it hides or shows anything. A page of glyphs, which changes
    /// with each new glyph, is taken to do both everywhere instead: the scan took milliseconds a page.
    bool isScanned = true;

    /// A revision in which only `area` of its pixels changed.
    void changed(const Bounds& area);
    /// What changed after revision `since`, if each revision since then is among the changes.
    std::optional<Bounds> changedSince(int since) const;
};

/// PNG and JPEG files, by their path in the resources or by an absolute path.
class Pictures : public Module<Pictures> {
public:
    Pictures();

    /// Nothing when there is no such picture.
    const Picture* find(std::string_view path);
    bool has(std::string_view path) { return find(path) != nullptr; }
    /// For a picture that should be there: a missing one is logged, and is empty.
    const Picture& get(std::string_view path);

    /// A picture of its own for a part of the picture at `path`, with the same path: a few frames of a large sheet
    /// need not hold all of it as a texture. Made once for each part.
    const Picture& part(const Picture& whole, const Bounds& area);

    void pin(std::string_view path);
    /// Pins a picture that takes long to decode, and has that done in the background before it is first drawn.
    void preload(std::string_view path);
    /// Has a picture that is likely to be drawn soon decoded in the background, without pinning it: a hub's for the
    /// screens it leads to. A picture drawn as a mask is decoded as one.
    void decodeAhead(std::string_view path, Filter filter = Filter::none);
    void decodeAhead(const Picture& picture, Filter filter = Filter::none) {
        preloads_.push_back({.picture = &picture, .filter = filter});
    }
    std::vector<Paint> takePreloads() { return std::exchange(preloads_, {}); }
    /// Reads the file anew, after it was replaced.
    void reload(std::string_view path);

private:
    std::map<std::string, Picture, std::less<>> pictures_;
    std::map<std::pair<std::string, std::array<double, 4>>, Picture> parts_;
    std::map<std::string, std::string, std::less<>> captions_;
    std::vector<Paint> preloads_;
    Picture empty_;
};

inline Pictures& pictures() {
    return Pictures::instance();
}

}  // namespace tavorin
