#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavorin::atlistRank {

/// The pictures of one sprint type on the list and on its panel, under "assets/image/".
struct SprintLook {
    std::string_view background;  ///< Of its list row.
    std::string_view frame;
    std::string_view badge;
    std::string_view listTitle;
    std::string_view head;  ///< Of its panel.
    std::string_view title;
    std::string_view tip;  ///< Names the prize line, which is drawn into it.
    double prizeX;         ///< Where in the tip the prize line's number is centred.
};

inline constexpr std::array<SprintLook, 10> sprintLooks{{
    {"bg/bg116.jpg", "image/image58.png", "box/box23.png", "title/title70.png", "box/box114.jpg", "title/title67.png",
     "tip/tip72.png", 415},
    {"bg/bg117.jpg", "image/image87.png", "box/box63.png", "title/title71.png", "box/box115.jpg", "title/title68.png",
     "tip/tip73.png", 425},
    {"bg/bg118.jpg", "image/image86.png", "box/box64.png", "title/title72.png", "box/box116.jpg", "title/title69.png",
     "tip/tip74.png", 440},
    {"bg/bg199.jpg", "image/image102.png", "box/box95.png", "title/title132.png", "box/box117.jpg",
     "title/title134.png", "tip/tip135.png", 450},
    {"bg/bg200.jpg", "image/image103.png", "box/box96.png", "title/title133.png", "box/box118.jpg",
     "title/title135.png", "tip/tip136.png", 450},
    {"bg/bg250.jpg", "image/image159.png", "box/box120.png", "title/title178.png", "box/box119.jpg",
     "title/title182.png", "tip/tip167.png", 440},
    {"bg/bg251.jpg", "image/image159.png", "box/box120.png", "title/title179.png", "box/box119.jpg",
     "title/title183.png", "tip/tip168.png", 415},
    {"bg/bg252.jpg", "image/image159.png", "box/box120.png", "title/title180.png", "box/box119.jpg",
     "title/title184.png", "tip/tip169.png", 415},
    {"bg/bg253.jpg", "image/image159.png", "box/box120.png", "title/title181.png", "box/box119.jpg",
     "title/title185.png", "tip/tip170.png", 415},
    {"bg/bg199.jpg", "image/image102.png", "box/box95.png", "title/title132.png", "box/box117.jpg",
     "title/title134.png", "tip/tip178.png", 475},
}};

/// The look of a type; the first type's for one outside the ten.
inline const SprintLook& lookOf(int type) {
    return sprintLooks[type >= 1 && type <= static_cast<int>(sprintLooks.size()) ? type - 1 : 0];
}

/// A picture of the game's own folder.
inline std::string imagePath(std::string_view file) {
    return "assets/image/" + std::string(file);
}

}  // namespace tavorin::atlistRank
