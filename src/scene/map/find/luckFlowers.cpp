/*
 * Draws luck as a row of ten flower pictures, swapping each between full and empty.
 */
#include "scene/map/find/luckFlowers.h"

#include "engine/display/image.h"

namespace tavorin::visits {
namespace {

constexpr int flowerCount = 10;
constexpr int luckPerFlower = 10;
constexpr double spacing = 38;
constexpr std::string_view fullFlower = "assets/image/other/flowerFind.png";
constexpr std::string_view emptyFlower = "assets/image/other/flowerFindempty.png";

}  // namespace

LuckFlowers::LuckFlowers() {
    for (int index = 0; index < flowerCount; ++index) add(newImage(emptyFlower), {index * spacing, 0}, anchor::left);
}

void LuckFlowers::setLuck(int luck) {
    for (int index = 0; index < flowerCount; ++index) {
        // The comparison is strict, so a flower opens on the first point of its ten: 80 lights
        // eight, 81 nine, 0 none.
        children()[index].as<Image>()->setPicture(luck > index * luckPerFlower ? fullFlower : emptyFlower);
    }
}

}  // namespace tavorin::visits
