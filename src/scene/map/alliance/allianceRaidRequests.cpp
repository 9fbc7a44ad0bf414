/*
 * Sends the commands for the raid boss and the alliance recharge, and folds the replies into the
 * view-model and the player's data. Each method pairs a command with a reader for its reply, and
 * the caller's callback gets what the reader returns, if anything. The raid methods share
 * bossList, boss, tBossRecord and roster: reqRaid() loads the list and the roster, and later
 * replies change single parts of them. Prices and awards are booked locally in the readers, so
 * sending alone changes no balance.
 */
#include "data/serverData.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/alliance/allianceViewModel.h"

// The raid boss's and the alliance recharge's requests.
namespace tavorin::alliance {
namespace {

// Killed and fled bosses do not count, and an empty list gives false.
bool anyOpen(const std::vector<BossEntry>& bosses) {
    return std::ranges::any_of(bosses, [](const BossEntry& boss) { return boss.state == BossState::open; });
}

}  // namespace

void AllianceViewModel::reqRaid(Action done, Action onFailure) {
    request(
        {.cmd = "180500", .onFailure = onFailure},
        [this](const Json& reply) {
            mappintAllianceBaseInfo(reply["aBase"]);
            bossList = reply.each("boss", parseBossEntry);
            roster = StrikeRoster(reply.list("servant"));
            // Worked out from the new list and written after aBase has been read, so here the list
            // has the last word.
            allianceInfo.isOpenBoss = anyOpen(bossList);
        },
        done);
}

void AllianceViewModel::reqOpenRaid(int bossLV, int openType, Action done) {
    const BossRow* row = serverData().table<BossRow>().at(bossLV);
    // An unknown level or a refusal by checkCanOpenBoss() ends the call before any request, and
    // `done` does not run.
    if (!row || !checkCanOpenBoss()) return;
    // Type 1 pays from the alliance's wealth, every other value from the player's gold. Price and
    // holding must come from the same purse for the comparison below to mean anything.
    const bool isWealth = openType == 1;
    const AwardTuple price = isWealth ? AwardTuple::of(PlayerValue::allianceWealth, row->wealth)
                                      : AwardTuple::of(PlayerValue::gold, row->gold);
    const Amount held = isWealth ? userModel().data.alliance.wealth : userModel().data.gold;
    // Holding exactly the price is enough: 500 against a price of 500 goes through, 499 gets the
    // toast.
    if (price.amount > held) return void(gUI::toast("費用不足"));
    request(
        {.cmd = "180501", .data = {{"bossLV", row->bossLV}, {"openType", openType}}},
        [this, bossLV, price](const Json& reply) {
            // Levels count from 1 and double as places in bossList, so level 3 is index 2. The
            // range check also covers a list that has not been loaded yet.
            if (bossLV >= 1 && bossLV <= static_cast<int>(bossList.size()))
                bossList[bossLV - 1].state = BossState::open;
            // The price was captured at sending, so the sum taken off is the one that was checked.
            userModel().reduce(price);
            allianceInfo.isOpenBoss = true;
            readLog(reply);
            mappintAllianceBaseInfo(reply["aBase"]);
        },
        done);
}

void AllianceViewModel::reqEnterRaid(int bossLV, Action done, Action onFailure) {
    request(
        {.cmd = "180502", .data = {{"bossLV", bossLV}}, .onFailure = onFailure},
        [this](const Json& reply) {
            mappintAllianceBaseInfo(reply["aBase"]);
            // Replaces only the current boss and its records; the entry in bossList is left as it
            // was.
            boss = parseBossEntry(reply["boss"]);
            tBossRecord = reply.each("firstNotice", parseBossRecord);
        },
        done);
}

void AllianceViewModel::reqFight(int bossLV, int servantID, Callback<void(const Strike&)> done, Action onFailure) {
    request(
        {.cmd = "180505", .data = {{"bossLV", bossLV}, {"servantID", servantID}}, .onFailure = onFailure},
        [this, bossLV, servantID](const Json& reply) {
            // Looked up when the reply is read; a servant that is not found counts with a fight
            // value of 0.
            const ServantModel* servant = userModel().servant(servantID);
            Strike strike{.fightValue = servant ? servant->getFightValue() : 0, .bossLV = bossLV};
            boss = parseBossEntry(reply["boss"]);
            // The list's copy is replaced as well, so that it agrees with `boss` without another
            // reqRaid(). A level outside the list changes `boss` alone.
            if (bossLV >= 1 && bossLV <= static_cast<int>(bossList.size())) bossList[bossLV - 1] = boss;
            tBossRecord = reply.each("firstNotice", parseBossRecord);
            strike.blood = boss.blood;
            roster.recordStrike(servantID);
            const Json& my = reply["my"];
            strike.my = {.isKill = my.integer(1) == 1, .damage = my.amount(2), .contribution = my.amount(3)};
            // A kill's award may be missing or empty; then nothing is given.
            if (my[4].size() >= 4) strike.my.award = parseAward(my[4]);
            // The award is credited only with the kill flag set, while the contribution below is
            // credited for every strike.
            if (strike.my.isKill && strike.my.award) userModel().award(*strike.my.award);
            userModel().award(AwardTuple::of(PlayerValue::allianceContribution, strike.my.contribution));
            readLog(reply);
            mappintAllianceBaseInfo(reply["aBase"]);
            return strike;
        },
        done);
}

void AllianceViewModel::reqBossRank(int bossLV, Callback<void(std::vector<DamageRow>)> done) {
    // Captures nothing and leaves the model alone: the rows go straight to `done`.
    const auto receive = [](const Json& reply) {
        return reply.each("damage", [](const Row& row) {
            return DamageRow{.userID = row.amount(1),
                             .nickName = row.text(2),
                             .damage = row.amount(3),
                             .contribution = row.amount(4)};
        });
    };
    request({.cmd = "180503", .data = {{"bossLV", bossLV}}}, receive, done);
}

void AllianceViewModel::reqTranNotice(int bossLV, Action done) {
    // Overwrites the same tBossRecord that reqEnterRaid() and reqFight() fill from another key, so
    // the last reply read decides what it holds.
    request(
        {.cmd = "180504", .data = {{"bossLV", bossLV}}},
        [this](const Json& reply) { tBossRecord = reply.each("bossNotice", parseBossRecord); }, done);
}

void AllianceViewModel::reqIntoAllianceRecharge(Action done, Action onFailure) {
    const auto receive = [this](const Json& reply) {
        // Built from nothing and moved in whole, so no tier or payer of an earlier reply lingers.
        RechargeState state;
        state.amount = reply["info"].amount(1);
        state.payers = reply["info"].integer(2);
        // Claimed tiers come as a plain list: 1 and 3 set those two entries to true, and other
        // tiers get no entry at all.
        for (const int tier : reply["info"].integers(3)) state.tGetAward[tier] = true;
        for (const Json& row : reply.list("receiveInfo")) {
            state.tLevelGetState[row.integer(1)] = {.taken = row.integer(2), .limit = row.integer(3)};
        }
        for (const Json& row : reply.list("rank")) {
            state.rank.push_back({.nickName = row.text(1), .amount = row.amount(2), .position = row.integer(3)});
        }
        intoAllianceRechargeInfo = std::move(state);
    };
    call(readThen({.cmd = "181000", .onFailure = onFailure}, *this, receive, done));
}

void AllianceViewModel::reqGetAllianceAward(int levelID, Callback<void(const Awards&)> done, Action onFailure) {
    const auto receive = [](const Json& reply) {
        const Awards reward = parseAwards(reply.list("reward"));
        // The rewards are credited here and returned for `done` to use; crediting them there again
        // would count them twice.
        userModel().award(reward);
        return reward;
    };
    call(readThen({.cmd = "181001", .data = {{"levelID", levelID}}, .onFailure = onFailure}, *this, receive, done));
}

void AllianceViewModel::reqGetRecord(int levelID, Action done) {
    const auto receive = [this](const Json& reply) {
        ClaimRecord record;
        // An empty info leaves the optional unset, which is how a locked tier is told from one
        // with nothing taken. Values 2 and 5 read as 2 taken of a limit of 5.
        if (reply["info"].size() > 0) {
            record.info = TierState{.taken = reply["info"].integer(1), .limit = reply["info"].integer(2)};
        }
        for (const Json& row : reply.list("receive")) {
            record.receive.push_back({.nickName = row.text(1), .time = row.amount(3)});
        }
        lookGetInfo = std::move(record);
    };
    call(readThen({.cmd = "181003", .data = {{"levelID", levelID}}}, *this, receive, done));
}

}  // namespace tavorin::alliance
