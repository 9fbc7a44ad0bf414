#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/feature.h"

// The rankings of the activities: holders by the value they are ranked by, and how a reply gives them.
namespace tavorin::server {

/// A holder, a player or an alliance by its id, with its value.
struct Standing {
    int id = 0;
    std::string name;
    Amount value = 0;
};

/// Highest first; a tie keeps the order given.
void sortStandings(std::vector<Standing>& standings);
/// From 1; 0 for the id 0 and for one that is not ranked.
int placeOf(const std::vector<Standing>& standings, int id);
/// The place as replies give it: its number, or "未上榜".
Json placeJson(int place);
/// The first `count` as rows of [name, id, value]; `valueJson` writes a value that travels in another form.
Json standingRows(const std::vector<Standing>& standings, int count,
                  const std::function<Json(Amount)>& valueJson = nullptr);

}  // namespace tavorin::server
