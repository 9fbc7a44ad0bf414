/*
 * Reads the campaign position from positions 1 to 4 of a row.
 */
#include "model/playerData.h"

namespace tavorin {

MapPosition parseMapPosition(const Row& row) {
    return {
        .detailID = row.text(1), .mapID = row.integer(2), .strongholdID = row.integer(3), .progress = row.integer(4)};
}

}  // namespace tavorin
