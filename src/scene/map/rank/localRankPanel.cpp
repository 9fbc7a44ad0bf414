/*
 * Draws the three boards of the player's own server, for influence, stages and favor, on top of
 * the shared `RankPanel`. The chosen board decides the headings, the cells of each row and the
 * last of the player's own values. Rows and the player's place come from the view model, while the
 * other own values are read from the user model.
 */
#include "scene/map/rank/localRankPanel.h"

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/playerInfo.h"
#include "gamelib/gUI/rankList.h"
#include "model/userModel.h"
#include "util/numlib.h"

namespace tavorin::rank {
namespace {

// The headings must stay in step with `cellsOf`, which gives one cell fewer because the place has
// none. A board that is neither influence nor point gets the favor headings.
std::vector<gUI::RankColumn> columnsOf(Board board) {
    if (board == Board::influence) return {{"排名", -295}, {"玩家昵稱", -130}, {"官品", 75}, {"勢力", 260}};
    if (board == Board::point) return {{"排名", -295}, {"玩家昵稱", -90}, {"關卡", 200, 100}};
    return {{"排名", -295}, {"玩家昵稱", -40}, {"親密度", 230}};
}

// An honour picture takes the place of the office's name, and a row whose honour has no picture
// falls back to the name.
gUI::RankCell officeCell(const LocalRow& row) {
    const Ref<Node> title = playerFigure::createHonorImg(row.honorID);
    if (!title) return UserModel::getOfficeName(row.officeLV);
    // Both ends are included: 192, 193 and 194 are drawn at 80 percent, while 191 and 195 keep
    // their full size.
    if (row.honorID >= 192 && row.honorID <= 194) title->setScale(0.8);
    return title;
}

class LocalRankPanel final : public RankPanel {
public:
    LocalRankPanel(Ref<RankViewModel> model, Action closeDoor)
        : RankPanel(std::move(model),
                    {.background = "assets/image/bg/bg222.jpg",
                     .growsFrom = 0.35,
                     .hint = "膜拜榜單可獲得元寶獎勵，每天一次",
                     .hintColor = gColor::blue5,
                     .tabs = {{Board::influence, "勢力榜"}, {Board::point, "關卡榜"}, {Board::favor, "親密榜"}},
                     .tabPath = "assets/image/button/btn102.png",
                     .tabSpan = 200,
                     .worshipButton = {.btnType = 36, .colorHex = "bdd5e2"}},
                    std::move(closeDoor)) {
        // Waits until the base is built, because `buildBoard` is overridden here and a virtual
        // call from the base constructor would not reach it.
        show();
    }

private:
    void reqWorship(Board board, WorshipDone done) override { model_->reqWorship(board, done); }

    void buildBoard(Group& area, Board board) override {
        // The reference serves for this call alone. Capturing `rows` by value below copies the
        // vector, so the list does not depend on the model's rows staying as they are.
        const std::vector<LocalRow>& rows = model_->local(board).rows;
        area.add(make<gUI::RankList>(
                     {.size = {750, 700},
                      .columns = columnsOf(board),
                      .rowCount = std::ssize(rows),
                      .cellsOf = {*this, [this, board, rows](int place) { return cellsOf(board, rows[place - 1]); }},
                      .look = {.rowHeight = 74,
                               .badge = {.plate = "assets/image/bg/bg68.png", .color = gColor::color1},
                               .colors = {.others = gColor::color1},
                               .hasHeadBar = false,
                               .isStroked = true,
                               .divider = "assets/image/other/rule8.png",
                               .bottomPadding = 20}}),
                 boardTop);
        addOwnRow(area, board);
    }

    // The order of the cells must match `columnsOf`: the influence board has the office between
    // the name and the value, and the other two boards go straight to the value.
    gUI::RankCells cellsOf(Board board, const LocalRow& row) {
        // Keeps just the user ID for the click, because `row` is a reference that need not outlive
        // this call.
        const gUI::RankCell name(row.name, {*this, [userID = row.userID] { gUI::playerInfo(userID); }});
        if (board == Board::point) return {name, gFunc::getPointName(row.mapPoint)};
        const std::string value = numlib::Y(static_cast<double>(row.value));
        if (board == Board::favor) return {name, value};
        return {name, officeCell(row), value};
    }

    // Slots 0 to 2 are the same on each board, and slot 3 holds the figure the board ranks by.
    // Unlike the rows, which shorten through `numlib::Y`, influence and favor are written here in
    // full digits.
    void addOwnRow(Group& area, Board board) {
        const auto put = [&](int index, std::string_view label, const std::string& value, Color color) {
            addOwnValue(area, index, gUI::createLabelledValue(label, value, color, gColor::color1));
        };
        UserModel& player = userModel();
        put(0, "昵稱：", player.data.nickName, gColor::yellow1);
        put(1, "官品：", player.getOfficeName(), gColor::yellow1);
        // The place is the one value here that depends on the ranking reply, so it is as old as
        // that reply.
        put(2, "排名：", std::to_string(model_->local(board).ownPlace), gColor::green);
        if (board == Board::influence) put(3, "勢力：", std::to_string(player.getInfluence()), gColor::green);
        if (board == Board::point) put(3, "關卡：", gFunc::getPointName(player.data.map.detailID), gColor::green);
        if (board == Board::favor) put(3, "親密：", std::to_string(player.getFavor()), gColor::green);
    }
};

}  // namespace

Ref<RankPanel> createLocalRankView(Ref<RankViewModel> model, Action closeDoor) {
    return make<LocalRankPanel>(std::move(model), std::move(closeDoor));
}

}  // namespace tavorin::rank
