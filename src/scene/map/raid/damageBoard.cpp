/*
 * Shows the ranking of damage done to the boss, with a separate line for the player. The list asks
 * a callback for its rows, and that callback works on a copy of the ranking; the player's line
 * comes from myInfo and is tied to their row in the list if they have one. The board does not
 * follow the model, so a new ranking needs a new board.
 */
#include "scene/map/raid/damageBoard.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "model/userModel.h"
#include "scene/map/raid/logLine.h"
#include "scene/map/raid/raidPages.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

constexpr Size listSize{680, 150};
constexpr double rowHeight = 37;
// Counted from the middle of the board: -680 / 2 + 10 = -330.
constexpr double left = -listSize.width / 2 + 10;

// A given colour is used for the whole line. Without one, the place and the words are white and
// the name is orange.
void addLine(Group& row, int place, const std::string& nickName, int honorID, Amount damage,
             std::optional<Color> color) {
    const Color textColor = color.value_or(gColor::lightWhite);
    fillLogLine(row,
                {.place = place,
                 .nickName = nickName,
                 .honorID = honorID,
                 .placeColor = textColor,
                 .nameColor = color.value_or(gColor::orange),
                 .words = {{fmt::format("對Korvash造成了{}點傷害", damage), textColor}}},
                {listSize.width, rowHeight});
}

class DamageBoard final : public Group {
public:
    explicit DamageBoard(const RaidViewModel& model) {
        add(ui::newSprite9Image("assets/image/image9/image56.png", {listSize.width + 20, 260}, 20), {0, 20});
        add(newText("傷害排行：", {.size = 26, .color = gColor::orange}), {left, -88}, anchor::left);
        const Amount ownID = userModel().data.userID;
        // The ranking is copied into the callback, which then does not depend on the model when
        // the list asks for a row. The list counts rows from 1, hence index - 1.
        const auto fill = [rows = model.bossDamageRank, ownID](Group& row, int index) {
            const RankRow& entry = rows[index - 1];
            const bool isOwn = entry.userID == ownID;
            addLine(row, index, entry.nickName, entry.honorID, entry.amount,
                    isOwn ? std::optional(gColor::green) : std::nullopt);
        };
        const auto list = add(gUI::createRowView({.width = listSize.width,
                                                  .height = listSize.height,
                                                  .rowHeight = rowHeight,
                                                  .rowNum = static_cast<int>(model.bossDamageRank.size()),
                                                  .isTableView = true,
                                                  .createItemFunc = {*this, fill},
                                                  .emptyText = gUI::emptyListText}),
                              {0, -2});
        // Without any damage the player has no place to show, so the board ends with the list.
        if (model.myInfo.damage <= 0) return;
        const auto pinned = insertWithTag("ownLine", newGroup(), {0, listSize.height / 2 + 4});
        // Taken from myInfo and not from the ranking, so a player whom the ranking leaves out
        // still gets a line.
        addLine(*pinned, model.myInfo.place, userModel().data.nickName, playerFigure::ownLook().honorID,
                model.myInfo.damage, gColor::green);
        // The projection returns Amount, so the IDs are compared in the type of ownID.
        const auto own =
            std::ranges::find(model.bossDamageRank, ownID, [](const RankRow& row) -> Amount { return row.userID; });
        // Without a row in the list there is nothing to tie the line to, and it simply stays.
        if (own == model.bossDamageRank.end()) return;
        // The distance counts from 0 and the list from 1: the third entry has distance 2 and is
        // row 3.
        gUI::pinOwnLine(list, pinned, static_cast<int>(own - model.bossDamageRank.begin()) + 1, rowHeight);
    }
};

}  // namespace

Ref<Group> createDamageBoard(const RaidViewModel& model) {
    return make<DamageBoard>(model);
}

}  // namespace tavorin::raid
