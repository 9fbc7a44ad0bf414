/*
 * Keeps a fixed list of large pictures with their sizes and pins them at start-up. `init` and
 * `newCacheImage` both work from the list of `tNeedPath`, so a picture added to the table is
 * pinned and sized without further code.
 */
#include "gamelib/cache/gImgCache.h"

#include <fmt/format.h>

#include "engine/draw/pictures.h"
#include "ui/imageSource.h"

namespace tavorin::gImgCache {
namespace {

// Numbered files of one size, `last` included: "wives/head/" from 1 to 23 stands for
// assets/image/wives/head/1.png to 23.png. Pictures whose sizes differ need a row each, as those
// of "homeBg/" do.
struct Series {
    const char* stem;
    int first;
    int last;
    Size size;
};

constexpr Series largePictures[] = {
    {"wives/role_1/", 1, 23, {750, 971}}, {"wives/role/", 1, 23, {750, 971}},   {"wives/head/", 1, 23, {420, 281}},
    {"servant/full/", 1, 47, {460, 494}}, {"servant/half/", 1, 47, {224, 219}}, {"homeBg/", 2, 2, {1432, 1057}},
    {"homeBg/", 3, 3, {1432, 323}},       {"homeBg/", 4, 4, {1432, 346}},       {"homeBg/", 5, 5, {1432, 688}},
    {"city/bg/bg", 1, 1, {2627, 903}},    {"city/bg/bg", 2, 2, {2627, 376}},    {"city/bg/bg", 3, 3, {2627, 673}},
};

}  // namespace

const std::map<std::string, Size, std::less<>>& tNeedPath() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto sizes = [] {
        std::map<std::string, Size, std::less<>> listed;
        for (const auto& [stem, first, last, size] : largePictures) {
            for (int number = first; number <= last; ++number)
                listed[fmt::format("assets/image/{}{}.png", stem, number)] = size;
        }
        return listed;
    }();
    return sizes;
}

void init() {
    for (const auto& [path, size] : tNeedPath()) cacheImg(path);
    // The mask of every bar, four megabytes decoded: dropped between screens, it was decoded and uploaded anew in the
    // first frame of most of them.
    cacheImg(ui::kitMask);
}

void cacheImg(std::string_view path) {
    pictures().pin(path);
}

Ref<Image> newCacheImage(std::string_view path) {
    const auto listed = tNeedPath().find(path);
    return listed == tNeedPath().end() ? newImage(path) : newImage(path, listed->second);
}

}  // namespace tavorin::gImgCache
