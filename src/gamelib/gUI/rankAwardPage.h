#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/awardTuple.h"
#include "data/tables/activeTime.h"
#include "engine/display/group.h"
#include "engine/loop/timers.h"
#include "tools/timelib.h"

namespace tavorin::gUI {

class CommonButton;

/// The places from `minRank` to `maxRank` and what they pay: one list, or two where the kind pays two.
struct RankAwardTier {
    int minRank = 0;
    int maxRank = 0;
    std::vector<Awards> lists;
    /// Heads the card in place of the places' badge, as the name of an enemy does.
    std::string headImage;
};

/// One tab of the page: a kind of ranking.
struct RankAwardKind {
    std::string tabName;   ///< "個人排名"
    std::string listName;  ///< "個人榜單", the button that opens the full list.
    std::vector<RankAwardTier> tiers;
    /// Without it the tab shows only its cards, on a longer list, with no own rank and no claim.
    bool hasBar = true;
    /// Whether each tier pays two lists, each under its head, as an alliance's places do.
    bool paysTwoLists = false;
    /// Head the two lists of a tier that pays two.
    std::array<std::string, 2> groupHeads{"assets/image/tip/tip131.png", "assets/image/tip/tip132.png"};
    /// Whether a list without awards is left out, the next one taking its place.
    bool dropsEmptyLists = false;
};

/// Where a claim of a rank award stands.
enum class RankClaim { unreached = 1, claimable = 2, claimed = 3 };

/// A full-screen page of the award tiers of an event's rankings, with the player's own rank, a countdown through the
/// event's phases (running, tallying, claiming, as its window tells them) and the claim button.
class RankAwardPage : public Group {
public:
    struct Options {
        std::string titlePath = "assets/image/title/title128.png";
        /// One full-screen picture in place of the usual three; with it the frame behind the cards and the bar's
        /// picture, where given.
        std::string background;
        std::string frame;
        std::string barImage;
        /// The nine-slice plate of a card and its edges.
        std::string cardImage = "assets/image/image9/image98.png";
        double cardEdge = 30;
        /// Whether the claim time has run out once nothing is left of it, rather than only after.
        bool claimEndsAtZero = false;
        /// Whether the time left of the tally is grey like its label, rather than green like that of the run.
        bool isTallyTimeGrey = false;
        /// From one tab to the next.
        double tabPitch = 200;
        std::vector<RankAwardKind> kinds;
        /// The event's; without one, the claims are over.
        ActiveWindow window;
        /// The shown rank and the claim state of a kind, counted from 1.
        Callback<std::pair<std::string, RankClaim>(int kind)> ownState;
        /// Sends the claim; `done` runs on its success only.
        Callback<void(int kind, Action done)> claim;
        /// After the seal has landed: shows what the claim paid.
        Callback<void(int kind)> onClaimed;
        /// Opens the full list; `closed` runs when it closes, as the own rank may have changed.
        Callback<void(int kind, Action closed)> openList;
    };

    explicit RankAwardPage(Options options);

    /// Rebuilds the bottom bar for that kind.
    void refreshButtom(int kind);
    int shownKind() const { return kind_; }

    static double personalPlateHeight(int awards) { return 265 + (rowsOf(awards) - 1) * 142; }
    static double alliancePlateHeight(int first, int second) {
        return 380 + (rowsOf(first) + rowsOf(second) - 1) * 145;
    }
    /// The badge's digits: "4" or "4~10"; "4~4" where both ends are always shown.
    static std::string rankSpan(int minRank, int maxRank, bool showsBothEnds = false);

private:
    static int rowsOf(int awards) { return std::max(1, (awards + 3) / 4); }
    void showKind(int kind);
    Ref<Group> newTier(const RankAwardTier& tier, const RankAwardKind& kind) const;
    void addState(Group& bar, int kind);
    void countDown(Group& state, ActivePhase phase, GameTime end, int kind, CommonButton& button);

    Options options_;
    int kind_ = 1;
    Ref<Group> content_;
    Ref<Group> bar_;
    Ref<Node> barImage_;
    Timer tick_;
};

/// The head of a tier's card: the medal of the first three tiers, or "第 4~10 名" in pictures for a later one, whose
/// single place reads "第 4 名" unless `showsBothEnds`.
Ref<Node> createTierBadge(int tier, int minRank, int maxRank, bool showsBothEnds = false);

}  // namespace tavorin::gUI
