/*
 * Builds a map's picture from its imageID and its name image from its mapID, so maps with the same
 * imageID share one picture.
 */
#pragma once

#include <fmt/format.h>

#include "data/tables/campaignTables.h"
#include "engine/display/image.h"

namespace tavorin::campaign {

/// 750 × 1060.
inline Ref<Image> newMapPicture(const MapRow& map) {
    return newOptionalImage(fmt::format("assets/image/map/map/{}.jpg", map.imageID));
}

inline Ref<Image> newMapName(const MapRow& map) {
    return newOptionalImage(fmt::format("assets/image/map/name/{}.png", map.mapID));
}

}  // namespace tavorin::campaign
