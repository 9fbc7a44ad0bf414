#pragma once

#include <map>
#include <optional>

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"

namespace tavorin::rank {

/// The numbers are a worship's `rankType`.
enum class Board { influence = 1, point, favor, crossPlayers, crossAlliances };

struct LocalRow {
    std::string name;
    int officeLV = 0;
    Amount value = 0;
    std::string mapPoint;  ///< The value as the campaign's board reads it.
    Amount userID = 0;
    int honorID = 0;
};

struct LocalBoard {
    std::vector<LocalRow> rows;
    int ownPlace = 0;
};

struct CrossPlayer {
    int areaType = 0;
    std::string name;
    Amount influence = 0;
    Amount userID = 0;
};

struct CrossAlliance {
    int areaType = 0;
    std::string name;
    Amount influence = 0;
    int lv = 0;
    int allianceID = 0;
    std::string leader;
    int memberCount = 0;
};

/// The place of the player, or of the player's alliance, on a cross-server board.
struct OwnEntry {
    std::string name;
    int place = 0;
};

struct CrossRank {
    std::vector<CrossPlayer> fluence;
    std::vector<CrossAlliance> alliance;
    std::optional<OwnEntry> ownPlayer;
    std::optional<OwnEntry> ownAlliance;
};

/// Who was worshipped, and what came of it.
struct Worship {
    bool isMiracle = false;
    int worshipLevel = 0;  ///< The row of `rank` with the line that is spoken.
    int officeLV = 0;
    int figureID = 0;
    std::string name;
    int honorID = 0;
    AwardTuple award;
};

using WorshipDone = Callback<void(const Worship&)>;

class RankViewModel : public ViewModel {
public:
    const LocalBoard& local(Board board) { return local_[board]; }
    const CrossRank& crossRank() const { return crossRank_; }
    bool hasWorshipped(Board board) { return hasWorshipped_[board]; }

    void reqLocalRank(Action done);
    void reqCrossRank(Action done);

    /// Each draws whom to worship, and refuses with a toast when there is nobody.
    void reqWorship(Board board, WorshipDone done);
    void reqCrossWorship(Board board, WorshipDone done);

private:
    /// Never the player.
    const LocalRow* getWorship(Board board);
    void sendCrossWorship(Board board, Amount id, int areaType, WorshipDone done);

    std::map<Board, LocalBoard> local_;
    CrossRank crossRank_;
    std::map<Board, bool> hasWorshipped_;
};

}  // namespace tavorin::rank
