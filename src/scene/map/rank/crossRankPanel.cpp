/*
 * Draws the two boards that span the servers, players and alliances, on top of the shared
 * `RankPanel`. The panel supplies the tabs, the background and the worship hint from the settings
 * passed to its constructor. This code fills the chosen board from `crossRank()` and sends the
 * worship request. Under the list stands the player's or alliance's own entry, or the condition
 * for getting onto the board when there is none.
 */
#include "scene/map/rank/crossRankPanel.h"

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "data/tables/allianceLevel.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/playerInfo.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::rank {
namespace {

// Given to both boards as `delayRow`, so the two lists build their rows in the same steps.
constexpr int rowsPerBatch = 10;

// One format for players and alliances, so the figures on both boards read alike.
std::string influenceText(Amount influence) {
    return numlib::Y(static_cast<double>(influence));
}

// An alliance's card: the badge on the left, the name on the first line, and two lines of two
// values each below it. The offsets are made for the row height of 190 set in `addAlliances`.
void fillAllianceRow(Group& row, const CrossAlliance& alliance, int place) {
    row.add(newImage("assets/image/box/box108.png"));
    row.add(gUI::createPlaceBadge(place), {-290, 0});
    // Yellow is the colour for places outside the podium, and the podium keeps the default colours
    // of `PlaceColors`.
    const Color nameColor = gUI::PlaceColors{.others = gColor::yellow}.of(place);
    row.add(newText(fmt::format("{}（Lv:{}）", alliance.name, alliance.lv), {.size = 28, .color = nameColor}),
            {-225, -52}, anchor::left);
    // Holds `row` by reference, which is fine because it is used within this call and never
    // stored.
    const auto put = [&](const std::string& text, Point at) { row.add(newText(text, {.size = 26}), at, anchor::left); };
    put("盟主：" + alliance.leader, {-225, 2});
    put("總勢力：" + influenceText(alliance.influence), {75, 2});
    put("人數：" + getMemberCountText(alliance.memberCount, alliance.lv), {-225, 50});
    put("區服：" + gFunc::getPlatString(alliance.areaType), {75, 50});
}

class CrossRankPanel final : public RankPanel {
public:
    CrossRankPanel(Ref<RankViewModel> model, Action closeDoor)
        : RankPanel(std::move(model),
                    {.background = "assets/image/bg/bg223.jpg",
                     .growsFrom = 0.85,
                     .hint = "膜拜榜單可獲得政績，每天一次",
                     .hintColor = gColor::lightWhite,
                     .tabs = {{Board::crossPlayers, "跨服勢力"}, {Board::crossAlliances, "跨服聯盟"}},
                     .tabPath = "assets/image/button/btn103.png",
                     .tabSpan = 208},
                    std::move(closeDoor)) {
        // Called here and not in the base constructor, because while the base is being built a
        // virtual call cannot reach this class's `buildBoard`.
        show();
    }

private:
    // Worship on these boards has its own request, apart from the `reqWorship` that the local
    // boards use.
    void reqWorship(Board board, WorshipDone done) override { model_->reqCrossWorship(board, done); }

    // Any board other than the alliances is drawn as the players' board, so a third tab would need
    // its own branch here.
    void buildBoard(Group& area, Board board) override {
        const CrossRank& rank = model_->crossRank();
        if (board == Board::crossAlliances) {
            addAlliances(area, rank.alliance);
            addOwnEntry(area, rank.ownAlliance, "聯盟需先進入本區榜單前10名");
            return;
        }
        addPlayers(area, rank.fluence);
        addOwnEntry(area, rank.ownPlayer, "勢力需先進入本區榜單前100名");
        // The fourth value is added just for a ranked player, since without an entry the condition
        // text takes the place of the other three. The figure comes from the user model and not
        // from the ranking reply, so it can differ from the player's row in the list.
        if (rank.ownPlayer)
            addOwnValue(area, 3,
                        gUI::createLabelledValue("勢力值：", influenceText(userModel().getInfluence()), gColor::green));
    }

    void addPlayers(Group& area, const std::vector<CrossPlayer>& players) {
        // Copies the players, as the list asks for cells after this call has returned. Three cells
        // answer four headings, because the place column is not among them.
        const auto cellsOf = [this, players](int place) -> gUI::RankCells {
            const CrossPlayer& player = players[place - 1];
            // The name carries a click action that holds its own copy of the player. The area goes
            // along with the user ID, since the player may belong to another server.
            return {{player.name, {*this, [player] { gUI::playerInfo(player.userID, player.areaType); }}},
                    gFunc::getPlatString(player.areaType),
                    influenceText(player.influence)};
        };
        area.add(
            make<gUI::RankList>({.size = {744, 700},
                                 .columns = {{"排名", -295}, {"玩家昵稱", -120}, {"區服", 80}, {"勢力", 255}},
                                 .rowCount = std::ssize(players),
                                 .cellsOf = {*this, cellsOf},
                                 .delayRow = rowsPerBatch,
                                 .look = {.rowHeight = 74,
                                          .badge = {.plate = "assets/image/bg/bg68.png", .color = gColor::lightWhite},
                                          .headBar = Size{730, gUI::RankList::headHeight},
                                          .isStroked = true,
                                          .headLine = "assets/image/other/rule7.png",
                                          .isHeadLineOnTop = true,
                                          .divider = "assets/image/other/rule7.png",
                                          .dividerWidth = 665,
                                          .bottomPadding = 20}}),
            boardTop);
    }

    // Uses a plain row view and not a `RankList`, because each alliance fills a card of several
    // lines and not a row of cells under headings.
    void addAlliances(Group& area, const std::vector<CrossAlliance>& alliances) {
        // The callback owns a copy of the alliances, and places start at 1, so place 1 draws
        // `alliances[0]`.
        const auto fill = [alliances](Group& row, int place) { fillAllianceRow(row, alliances[place - 1], place); };
        area.add(gUI::createRowView({.width = 710,
                                     .height = 740,
                                     .rowHeight = 190,
                                     .rowNum = static_cast<int>(alliances.size()),
                                     .delayRow = rowsPerBatch,
                                     .createItemFunc = {*this, fill},
                                     .emptyText = gUI::emptyListText}),
                 boardTop + Point(0, 12), anchor::top);
    }

    // Shared by both boards: slots 0 to 2 hold the name, the server and the place, which leaves
    // slot 3 free for the caller. An empty `own` means not ranked, and then `condition` is the one
    // thing drawn.
    static void addOwnEntry(Group& area, const std::optional<OwnEntry>& own, std::string_view condition) {
        if (!own) {
            area.add(gUI::createLabelledValue("上榜條件：", condition, gColor::yellow), {375, 1068}, anchor::center);
            return;
        }
        addOwnValue(area, 0, gUI::createLabelledValue("昵稱：", own->name, gColor::yellow));
        // The server is the one this client is on, as the player's own alliance and the player
        // both belong to it.
        addOwnValue(area, 1,
                    gUI::createLabelledValue("區服：", gFunc::getPlatString(runtimeData().areaType), gColor::yellow));
        addOwnValue(area, 2, gUI::createLabelledValue("排名：", std::to_string(own->place), gColor::green));
    }
};

}  // namespace

Ref<RankPanel> createCrossRankView(Ref<RankViewModel> model, Action closeDoor) {
    return make<CrossRankPanel>(std::move(model), std::move(closeDoor));
}

}  // namespace tavorin::rank
