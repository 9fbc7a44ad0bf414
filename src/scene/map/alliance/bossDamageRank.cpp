/*
 * Turns one boss's state and damage rows into the settings of the shared damage ranking popup: a
 * headline on how the fight ended, the table, and the player's own figures. The rows must arrive
 * already ranked, as a row's position is taken as its rank.
 */
#include "scene/map/alliance/bossDamageRank.h"

#include <fmt/format.h>
#include <algorithm>

#include "gamelib/battle/damageRank.h"
#include "gamelib/gColor.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::alliance {

Ref<gUI::Popup> createBossDamageRank(const BossRow& row, const BossEntry& boss, std::vector<DamageRow> rows) {
    Ref<Node> headline;
    Point headlineAt{0, -452};
    if (boss.state == BossState::killed) {
        headline = ui::newMultiText({.texts = {{boss.killer, gColor::red},
                                               {fmt::format("擊殺了{}級BOSS,", row.bossLV), gColor::yellow},
                                               {fmt::format("聯盟經驗+{}", row.exp), gColor::green}},
                                     .size = 26,
                                     .width = 640});
        // The killer's line has no fixed width, so it is centred by hand: one 500 wide starts at
        // -250.
        headlineAt = {-headline->width() / 2, -467};
    } else {
        headline = newText("無人擊殺", {.size = 26, .color = gColor::yellow});
    }
    const auto own = std::ranges::find(rows, userModel().data.userID, &DamageRow::userID);
    const bool isIn = own != rows.end();
    // `own` is dereferenced only when the player is among the rows; otherwise each figure reads
    // "無". The rank in `ownLine` is the index plus one, so the first row is rank 1.
    const auto ownText = [&](Amount DamageRow::*figure) { return isIn ? std::to_string((*own).*figure) : "無"; };
    auto ownLine = std::vector<std::pair<std::string, std::string>>{
        {"昵稱：", userModel().data.nickName},
        {"排名：", isIn ? std::to_string(own - rows.begin() + 1) : "無"},
        {"總傷害：", ownText(&DamageRow::damage)},
        {"貢獻：", ownText(&DamageRow::contribution)}};
    // The count and `ownLine` are taken before `rows` is moved into `cellsOf` below.
    const std::ptrdiff_t rowCount = std::ssize(rows);
    return createDamageRank({.height = 1100,
                             .headline = std::move(headline),
                             .headlineAt = headlineAt,
                             .listSize = {610, 700},
                             .listAt = {0, -417},
                             .columns = {{"排行", -230}, {"玩家昵稱", -70}, {"總傷害", 100}, {"貢獻", 230}},
                             .rowCount = rowCount,
                             .cellsOf = [rows = std::move(rows)](int place) -> gUI::RankCells {
                                 // Places count from 1, so place 1 reads `rows[0]`.
                                 const DamageRow& row = rows[place - 1];
                                 return {row.nickName, row.damage, row.contribution};
                             },
                             .ownLine = std::move(ownLine),
                             .ownAt = {-305, 423},
                             .ownPitch = {330, 45}});
}

}  // namespace tavorin::alliance
