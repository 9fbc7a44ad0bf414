/*
 * Supplies the crusade's commands and currency to the shared ladder logic and turns replies into
 * waves, enemies and gains. A fight is recorded before its request and completed from the reply,
 * so the view can replay it with the armies as they were.
 */
#include "scene/map/crusade/taofaViewModel.h"

#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::crusade {
namespace {

constexpr int mapToClear = 80;

Enemy parseEnemy(const Row& row) {
    return {.npcID = row.integer(1),
            .soldier = row.amount(2),
            .awardFormat = parseAwards(row.list(3)),
            .npcPower = row.amount(4)};
}

}  // namespace

TaofaViewModel::TaofaViewModel()
    : LadderViewModel({.name = "討伐",
                       .currency = PlayerValue::soldier,
                       .currencyName = "士兵",
                       .enterCmd = "100300",
                       .costsCmd = "100302",
                       .oneKeyCmd = "100303",
                       .rankCmd = "100304",
                       .rankField = "taofaRank"}) {}

bool TaofaViewModel::getIsOpen() const {
    // The comparison is strict: map 80 is not enough, map 81 is.
    return userModel().data.map.mapID > mapToClear;
}

MapNpcRow TaofaViewModel::getNpcConfig(int npcID) {
    const MapNpcRow* row = serverData().table<MapNpcRow>().at(npcID);
    return row ? *row : MapNpcRow{};
}

void TaofaViewModel::reqFight(int enemyID, Callback<void(const Fight&)> done) {
    // A position beyond the list ends here silently, without a toast or a call to `done`.
    if (enemyID > std::ssize(npcList)) return;
    if (funds() <= 0) {
        gUI::toast("兵力不足！");
        return;
    }
    // A copy taken before the request, since a reply can replace `npcList` and the player's
    // soldiers.
    Fight fight{
        .enemy = npcList[enemyID - 1], .wave = curWaveNum, .mySoldier = funds(), .myPower = userModel().getForce()};
    const auto acknowledge = [this, fight](const Json& reply) {
        // Must run before `isWin` and `funds()` are read for the result. On a win the survivors
        // are the player's own remaining soldiers, on a loss the enemy's count from the reply.
        settle(reply, parseAwards(reply.list("pkReward")));
        Fight fought = fight;
        fought.isWon = isWin;
        fought.survivors = isWin ? funds() : reply["npcSoldier"].amount(1);
        return fought;
    };
    request({.cmd = "100301", .data = {{"enemyId", enemyID}}}, acknowledge, done);
}

void TaofaViewModel::readProgress(const Json& reply) {
    if (reply.has("list")) npcList = reply.each("list", parseEnemy);
    const Row& info = reply["info"];
    if (!info.isArray()) return;

    PlayerData& player = userModel().data;
    // The reply carries totals, so gains are the difference from the old values and must be
    // computed before those are overwritten below. A score going from 1200 to 1350 gives 150.
    awardExpAndScore = {.exp = info.number(8) - player.exp, .score = info.number(6) - myScore};
    curWaveNum = parseStep(info[1]);
    score = info[2].amount(1);
    userExp = info[2].amount(2);
    hisMaxWaveNum = info.integer(3);
    oneKeyNeedWave = info.integer(4);
    maxWaveNum = info.integer(5);
    myScore = info.amount(6);
    player.soldier = info.count(7, player.soldier);
    player.exp = info.amount(8, player.exp);
}

}  // namespace tavorin::crusade
