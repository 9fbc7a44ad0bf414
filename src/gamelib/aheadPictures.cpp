#include "gamelib/aheadPictures.h"

#include <algorithm>

#include "engine/draw/pictures.h"

namespace tavorin::gFunc {
namespace {

double bytesOf(const Picture* picture) {
    return 4 * picture->size.width * picture->size.height;
}

}  // namespace

void decodeAhead(std::span<const Backdrops> screens, double budget) {
    struct Screen {
        std::vector<const Picture*> pictures;
        double bytes = 0;
    };
    std::vector<Screen> ahead;
    for (const Backdrops& backdrops : screens) {
        Screen& screen = ahead.emplace_back();
        for (const std::string_view path : backdrops) {
            const Picture* picture = pictures().find(path);
            if (!picture) continue;
            screen.pictures.push_back(picture);
            screen.bytes += bytesOf(picture);
        }
    }
    std::ranges::sort(ahead, std::greater{}, &Screen::bytes);
    std::vector<const Picture*> chosen;
    double bytes = 0;
    for (const Screen& screen : ahead) {
        // Screens may share a picture, which counts once.
        double more = 0;
        for (const Picture* picture : screen.pictures) {
            if (std::ranges::find(chosen, picture) == chosen.end()) more += bytesOf(picture);
        }
        if (bytes + more > budget) continue;
        bytes += more;
        for (const Picture* picture : screen.pictures) {
            if (std::ranges::find(chosen, picture) != chosen.end()) continue;
            chosen.push_back(picture);
            pictures().decodeAhead(picture->path);
        }
    }
}

}  // namespace tavorin::gFunc
