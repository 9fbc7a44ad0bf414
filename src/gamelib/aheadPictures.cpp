/*
 * Chooses whole screens greedily by the pixel bytes of their pictures, and hands each chosen
 * picture to the decoder once. Sizes are summed first, because the order of choice depends on the
 * totals.
 */
#include "gamelib/aheadPictures.h"

#include <algorithm>

#include "engine/draw/pictures.h"

namespace tavorin::gFunc {
namespace {

// Four bytes for each pixel.
double bytesOf(const Paint& paint) {
    return 4 * paint.picture->size.width * paint.picture->size.height;
}

}  // namespace

void decodeAhead(std::span<const Backdrops> screens, double budget) {
    struct Screen {
        std::vector<Paint> pictures;
        double bytes = 0;
    };
    std::vector<Screen> ahead;
    for (const Backdrops& backdrops : screens) {
        Screen& screen = ahead.emplace_back();
        for (const AheadPicture& ahead : backdrops) {
            const Picture* picture = pictures().find(ahead.path);
            if (!picture) continue;
            // The same path under another filter is another `Paint`, and is counted and decoded
            // separately.
            screen.bytes += bytesOf(screen.pictures.emplace_back(Paint{.picture = picture, .filter = ahead.filter}));
        }
    }
    std::ranges::sort(ahead, std::greater{}, &Screen::bytes);
    std::vector<Paint> chosen;
    double bytes = 0;
    for (const Screen& screen : ahead) {
        // Screens may share a picture, which counts once.
        double more = 0;
        for (const Paint& picture : screen.pictures) {
            if (std::ranges::find(chosen, picture) == chosen.end()) more += bytesOf(picture);
        }
        // Passes over this screen only. With a budget of 100 and unshared screens of 70, 50 and
        // 30, the first is taken, the second would make 120, and the third still fits.
        if (bytes + more > budget) continue;
        bytes += more;
        for (const Paint& picture : screen.pictures) {
            if (std::ranges::find(chosen, picture) != chosen.end()) continue;
            chosen.push_back(picture);
            pictures().decodeAhead(*picture.picture, picture.filter);
        }
    }
}

}  // namespace tavorin::gFunc
