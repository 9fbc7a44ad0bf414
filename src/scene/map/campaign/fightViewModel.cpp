/*
 * Holds one campaign visit: the opponent, the servants who can still strike, and the requests that
 * fight waves and bosses. Both kinds of fight pass their reply through one helper, which grants
 * awards, moves the player's map position and reports how far it jumped. That jump decides whether
 * the fight was won and whether a map was cleared. The position itself lives in the user model, so
 * the static lookups follow it as soon as a reply is applied.
 */
#include "scene/map/campaign/fightViewModel.h"

#include <cmath>

#include "data/storageData.h"
#include "engine/io/dataModules.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gReq.h"
#include "model/userModel.h"

namespace tavorin::campaign {
namespace {

constexpr int skipOfficeLV = 7;
constexpr std::size_t passageMarkLength = 5;

/// By wave: the multiple of a stronghold's base soldiers.
struct WaveFactorRow {
    static constexpr std::string_view table = "mapStrongholdAddition";
    static WaveFactorRow parse(const Json& record) { return {record.asNumber()}; }

    double factor = 0;
};

// Rounds down before converting, so 154.5 becomes 154.
Amount floored(double value) {
    return Json(std::floor(value)).asAmount();
}

Opponent parseOpponent(const Row& row) {
    // A negative count from the reply is raised to 0.
    return {.npcID = row.integer(1), .soldiers = std::max<Amount>(row.amount(2), 0), .passageMark = row.text(3)};
}

const MapStrongholdRow* findStronghold(int mapID, int strongholdID) {
    return serverData().table<MapStrongholdRow>().findIf(
        [&](const MapStrongholdRow& row) { return row.mapID == mapID && row.strongholdID == strongholdID; });
}

std::vector<std::string> taunts(std::string_view kind) {
    return dataModule("assets/data/campaignTaunts.json").each(kind, [](const Json& line) { return line.asText(); });
}

/// Brings the player's state up to date with the reply to either kind of fight.
FightOutcome applyFight(const Json& reply) {
    Awards awards = parseAwards(reply.list("randReward"));
    for (const AwardTuple& award : parseAwards(reply.list("sourceReward"))) awards.push_back(award);
    userModel().award(awards);

    PlayerData& player = userModel().data;
    const MapPosition reported = parseMapPosition(reply["map"]);
    // A reply without a positive map ID keeps the old position, which makes the jump none and the
    // fight no win.
    const MapPosition next = reported.mapID > 0 ? reported : player.map;
    // Must be worked out before player.map is overwritten, because getJumType compares with the
    // stored position.
    const JumpType jump = FightViewModel::getJumType(next);
    player.map = next;
    player.soldier = reply["info"].count(1, player.soldier);  // Already counts any soldiers among the awards.
    return {.jump = jump, .awards = awards};
}

}  // namespace

void FightViewModel::reqEnter(Action done) {
    if (isAllCleared()) return done();
    request(
        {.cmd = "100100"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void FightViewModel::mappingEnter(const Json& reply) {
    npc = parseOpponent(reply["info"]);
    vipLv = reply["info"].integer(4);
    roster = StrikeRoster(reply.list("servant"));
}

void FightViewModel::reqFight(OnOutcome done) {
    const auto receive = [this](const Json& reply) {
        npc = parseOpponent(reply["npc"]);
        return applyFight(reply);
    };
    request({.cmd = "100101"}, receive, done);
}

void FightViewModel::reqBoss(int servantID, OnOutcome done) {
    const auto receive = [this, servantID](const Json& reply) {
        FightOutcome outcome = applyFight(reply);
        const Opponent next = parseOpponent(reply["npc"]);
        // Once the map is cleared, the npc in the reply no longer describes this boss, so its
        // blood is taken as 0.
        outcome.bloodLeft = outcome.isAllGo() ? 0 : next.soldiers;
        // Needs the blood from before the strike, so npc is updated only afterwards. From 1000
        // down to 700 the damage is 300, and a strike that clears the map counts the full 1000.
        outcome.damage = npc.soldiers - outcome.bloodLeft;
        // The fields are copied one by one to keep the passageMark already held, which assigning
        // the whole opponent would replace.
        npc.npcID = next.npcID;
        npc.soldiers = next.soldiers;
        // With the boss down the roster starts empty again; otherwise this servant is marked as
        // having struck.
        outcome.bloodLeft == 0 ? roster.clear() : roster.recordStrike(servantID);
        return outcome;
    };
    request({.cmd = "100102", .data = {{"servantID", servantID}}}, receive, done);
}

void FightViewModel::reqPassDrama(Action done) {
    request(
        {.cmd = "100103"}, [this](const Json&) { npc.passageMark = getCurMap().detailID.substr(0, passageMarkLength); },
        done);
}

const MapPosition& FightViewModel::getCurMap() {
    return userModel().data.map;
}

bool FightViewModel::isAllCleared() {
    // Relies on map IDs running from 1 without gaps: with 60 rows, map 61 means all are cleared.
    return getCurMap().mapID > serverData().table<MapRow>().size();
}

const MapRow* FightViewModel::getCurMapConfg() {
    return serverData().table<MapRow>().find(getCurMap().mapID);
}

const MapRow* FightViewModel::getPreCurMapConfg() {
    return userModel().getPreMapConfig();
}

const MapStrongholdRow* FightViewModel::getCurStrongholdConfig() {
    return findStronghold(getCurMap().mapID, getCurMap().strongholdID);
}

const MapNpcRow* FightViewModel::getNpcConfig(int npcID) {
    return serverData().table<MapNpcRow>().find(npcID);
}

Amount FightViewModel::getCurProgressSoldier() {
    const MapStrongholdRow* stronghold = getCurStrongholdConfig();
    const WaveFactorRow* wave = serverData().table<WaveFactorRow>().find(getCurMap().progress);
    // Base soldiers times the wave's factor, so 1000 at 1.5 gives 1500. A missing stronghold or
    // wave row gives 0.
    return stronghold && wave ? floored(stronghold->initSoldier * wave->factor) : 0;
}

Amount FightViewModel::getCurProgressForce() {
    // A tenth of the wave's soldiers, plus one percent for each step of progress: 1500 soldiers at
    // progress 3 give 150 * 1.03, floored to 154.
    return floored(getCurProgressSoldier() / 10.0 * (1 + getCurMap().progress * 0.01));
}

Amount FightViewModel::getBossBlood() {
    // Looks the stronghold up through the detailID and takes its base soldiers as they are,
    // without a wave factor.
    const auto point = gFunc::splitMapDetailID(getCurMap().detailID);
    const MapStrongholdRow* stronghold = findStronghold(point.mapID, point.strongholdID);
    return stronghold ? stronghold->initSoldier : 0;
}

JumpType FightViewModel::getJumType(const MapPosition& next) {
    // Checked from the largest step to the smallest, because a new map usually changes the
    // stronghold and wave as well and must still count as nextMap.
    if (next.mapID != getCurMap().mapID) return JumpType::nextMap;
    if (next.strongholdID != getCurMap().strongholdID) return JumpType::nextStronghold;
    return next.progress != getCurMap().progress ? JumpType::nextWave : JumpType::none;
}

bool FightViewModel::isPassageShown() const {
    // The stored mark lacks the last part of a detailID, so two zeros fill it up for the split;
    // only the map and stronghold are compared.
    const auto shown = gFunc::splitMapDetailID(npc.passageMark + "00");
    return shown.mapID == getCurMap().mapID && shown.strongholdID == getCurMap().strongholdID;
}

bool FightViewModel::canSkipFights() const {
    const PlayerData& player = userModel().data;
    return player.isOpenFightSkip && player.vipLV >= vipLv && player.officeLV >= skipOfficeLV;
}

std::vector<std::string> FightViewModel::getFightDialogue() {
    return taunts("troops");
}

std::vector<std::string> FightViewModel::getBossChat() {
    return taunts("bosses");
}

std::vector<std::string> FightViewModel::getWarmHintText() {
    return {"1.升級門客提升武力可減少士兵消耗", "2.升級門客提升魅力可增加招募士兵數量", "3.經營資產可獲得士兵哦！"};
}

AttackType FightViewModel::attackType() const {
    return AttackType::campaignBoss;
}

StrikeOrder FightViewModel::upDown() const {
    return strikeOrderOf(storageData().userData.fightViewUpDown);
}

void FightViewModel::setUpDown(StrikeOrder order) {
    // Kept as a plain integer and saved at once, so the order chosen carries over to later visits.
    storageData().userData.fightViewUpDown = static_cast<int>(order);
    storageData().saveStroage();
}

}  // namespace tavorin::campaign
