/*
 * Builds a picture's path from the id, with one folder for heads and another for whole bodies.
 */
#include "gamelib/figures/npcFigure.h"

#include <fmt/format.h>

namespace tavorin::npcFigure {

Ref<Image> createHead(int npcID) {
    return newOptionalImage(fmt::format("assets/image/map/npc_head/{}.png", npcID));
}

Ref<Image> createBody(int npcID) {
    return newOptionalImage(fmt::format("assets/image/map/npc_body/{}.png", npcID));
}

}  // namespace tavorin::npcFigure
