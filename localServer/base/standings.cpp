/*
 * Orders the holders of a ranking, finds a holder's place and writes the rows of a reply. placeOf
 * and standingRows take the list as it stands, so sortStandings has to run first.
 */
#include "base/standings.h"

#include <algorithm>
#include <ranges>

namespace tavorin::server {

void sortStandings(std::vector<Standing>& standings) {
    std::ranges::stable_sort(standings, std::greater(), &Standing::value);
}

int placeOf(const std::vector<Standing>& standings, int id) {
    const auto found = std::ranges::find(standings, id, &Standing::id);
    // The place is the index plus 1, so two holders tied at the top get 1 and 2, not the same
    // place.
    return id == 0 || found == standings.end() ? 0 : static_cast<int>(found - standings.begin()) + 1;
}

Json placeJson(int place) {
    return place > 0 ? Json(place) : Json("未上榜");
}

Json standingRows(const std::vector<Standing>& standings, int count, const std::function<Json(Amount)>& valueJson) {
    Json rows = Json::array();
    // A list shorter than `count` gives just the rows it has.
    for (const Standing& each : standings | std::views::take(count))
        rows.push(Json::array({each.name, each.id, valueJson ? valueJson(each.value) : Json(each.value)}));
    return rows;
}

}  // namespace tavorin::server
