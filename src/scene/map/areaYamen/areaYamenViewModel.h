#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/active/multiUI/multiUI.h"
#include "scene/map/yamen/yamenViewModel.h"

namespace tavorin::yamen {

/// The arena fought between the two areas of a contest, on the cross-server server.
const ArenaVariant& crossServerArena();

/// A line of the hint panel: its pieces, drawn in a row.
using HintLine = std::vector<std::string>;

/// The yamen arena between two areas: the same rules, the areas' totals, and participants and spectators.
class AreaYamenViewModel final : public YamenViewModel {
public:
    static constexpr int contestType = 3;

    AreaYamenViewModel() : YamenViewModel(crossServerArena()) {}

    bool getIsOpen() const override { return true; }
    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply) override;
    int rivalArea() const override { return enemyAreaType.value_or(0); }
    bool isFightingOpen() const override { return !isActiveOver; }
    /// Also only a participant, against a player of the other area.
    bool canChallenge(const Json& notice) const override;
    std::optional<bool> isOwnArea(const Json& areaType) const override;

    /// Row 1's area when its total is strictly greater, else row 2's.
    int getWinAreaType() const;
    /// The last place whose total equals that of the player's area; 0 when the area is in neither row.
    int getAreaRank() const;
    /// 1: the awards phase; 2: a spectator while the fighting runs.
    std::vector<HintLine> getNoEntryHint(int kind) const;
    /// A typed player number, read as every screen reads one.
    static bool isCheck(std::string_view text);

    std::vector<multiUI::AreaTotal> aeraTotalInfo{{1, 0}, {2, 0}};
    std::optional<int> enemyAreaType;
    bool isShowDetails = true;
    bool isFirstEnterYaMen = true;
    bool isActiveOver = false;

protected:
    void extendRequest(int number, Json::Members& fields) const override;
    void onReply(int number, const Json& reply) override;
    void onRival(const Json& enemy) override;
    /// The areas' totals of a reply.
    void refreshData(const Json& reply);
};

}  // namespace tavorin::yamen
