#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"
#include "gamelib/gColor.h"

namespace tavorin::raid {

/// A numbered line of the kill log or of the damage ranking: "3.", the name, the player's honour, then the words.
struct LogLine {
    int place = 0;
    std::string nickName;
    int honorID = 0;
    Color placeColor = gColor::lightWhite;
    Color nameColor = gColor::orange;
    /// Each piece of words with its colour; none gives the game's text colour.
    std::vector<std::pair<std::string, std::optional<Color>>> words;
};

/// Lays the line out from the left of a row of that size, centred in its height.
void fillLogLine(Group& row, const LogLine& line, Size rowSize);

}  // namespace tavorin::raid
