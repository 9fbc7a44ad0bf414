#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tavorin::yamen {

/// What tells one arena from another. The yamen of the own server is one; an arena fought between two servers is
/// the same screens on other commands, with a few features fewer.
struct ArenaVariant {
    /// A command is the prefix, its two-digit number and the suffix: "130104", or "010104_RC".
    std::string_view cmdPrefix = "1301";
    std::string_view cmdSuffix;
    /// Fields that every request carries besides its own, such as the player's area.
    std::function<Json::Members()> commonFields;
    /// Written before a rival's name; nothing where all rivals share the player's server.
    std::function<std::string(int areaType)> areaLabel;
    bool hasOneKey = true;
    bool hasRank = true;
    bool hasLastChallenge = true;
    /// A challenge names the notice that it answers by its time.
    bool sendsNoticeDate = true;
    /// Whether the arena's state outlives a visit (and the hide box of the buff shop with it).
    bool lastsForRun = false;
    /// The board shows the rival's score beside the name.
    bool hasRivalScore = true;
    /// The replay checks its hits against those that the server sent.
    bool comparesHits = true;
    /// Notices show the winner's honour picture, and the visit lists each player's score.
    bool hasHonours = true;
    /// A notices reply without notices still opens the list (for the streak banner), rather than redrawing the hall.
    bool opensEmptyNotices = false;
    /// How far above its resting place a touch during the combo draw's drop leaves the draw.
    double comboDropCut = 0;
    /// The streak banner's line: its size and the width at which it wraps.
    double streakTextSize = 23;
    double streakTextWidth = 540;
    /// The fighters of a duel speak in plain white rather than in the light white of the game's texts.
    bool speaksInWhite = false;

    std::string cmd(int number) const;
    Json::Members fields(Json::Members own) const;
    std::string rivalName(std::string_view name, int areaType) const;
    /// Whether rivals come from another area than the player's.
    bool hasAreas() const { return static_cast<bool>(areaLabel); }
};

/// The arena among the players of the player's own server.
const ArenaVariant& ownServerArena();

}  // namespace tavorin::yamen
