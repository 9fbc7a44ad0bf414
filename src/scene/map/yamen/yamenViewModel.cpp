/*
 * Exchanges the arena's numbered requests with the server and copies the replies into the shared
 * data that the rules and views read. Both send overloads let the variant shape command and
 * fields, and the mapping methods then read the reply by field position. A fight runs from
 * reqRival through reqReady, which may cost a token, to repeated reqFight calls until one reports
 * the end. Flags in the data remember an offered rival and a loaded fight, so neither is asked for
 * twice.
 */
#include "scene/map/yamen/yamenViewModel.h"

#include <algorithm>
#include <limits>

#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::yamen {
namespace {

// Entries beyond the third are ignored, however many a reply sends.
constexpr int maxSlots = 3;

std::vector<IdAndLevel> pairsOf(const Json& rows) {
    std::vector<IdAndLevel> pairs;
    if (!rows.isArray()) return pairs;
    for (const Json& row : rows.elements()) pairs.push_back({row.integer(1), row.integer(2)});
    return pairs;
}

std::vector<RivalSlot> slotsOf(const Json& rows) {
    std::vector<RivalSlot> slots;
    if (!rows.isArray()) return slots;
    for (const Json& row : rows.elements()) {
        if (std::ssize(slots) == maxSlots) break;
        slots.push_back({.servantID = row.integer(1), .lv = row.integer(2), .frameID = row.integer(3)});
    }
    return slots;
}

// Turns anything but an array into an empty one, so that readers of the stored lists can loop over
// them without a test of their own.
Json listOr(const Json& rows) {
    return rows.isArray() ? rows : Json::array();
}

// Works on a copy; the reply itself is left as it was.
Json reversed(const Json& rows) {
    Json list = listOr(rows);
    std::ranges::reverse(list.editElements());
    return list;
}

// The item a fight costs and the question shown before it is spent.
struct Token {
    int propID = 0;
    std::string prompt;
};

// Revenge and challenge draw on the same item. Types without an entry, such as capture, cost
// nothing and start without a question.
std::optional<Token> tokenOf(FightType type) {
    switch (type) {
        case FightType::revenge: return Token{YamenViewModel::challengeToken, "進行復仇？"};
        case FightType::challenge: return Token{YamenViewModel::challengeToken, "進行挑戰？"};
        case FightType::extraCase: return Token{YamenViewModel::extraCaseToken, ""};
        case FightType::chase: return Token{YamenViewModel::chaseToken, "進行追捕？"};
        default: return std::nullopt;
    }
}

// Fights of these types enter their servant in hadFightList, which getServantOrder uses to move
// the servant behind the unsent ones.
bool choosesServant(FightType type) {
    return type == FightType::revenge || type == FightType::challenge || type == FightType::chase;
}

}  // namespace

// The number picks the command and is also handed to extendRequest and onReply, where a variant
// can add its own fields and readings. This overload gives the raw reply to the caller.
void YamenViewModel::send(int number, Json::Members fields, Callback<void(const Json&)> ack, Action onFailure) {
    extendRequest(number, fields);
    request(
        {.cmd = variant.cmd(number), .data = variant.fields(std::move(fields)), .onFailure = std::move(onFailure)},
        [this, number](const Json& reply) { onReply(number, reply); }, std::move(ack));
}

// Here the reply goes to apply, which runs after onReply and so has the last word on data both of
// them write. The caller's done takes no reply and reads the data instead.
void YamenViewModel::send(int number, Json::Members fields, Apply apply, Action done, Action onFailure) {
    // Has to come before the fields are moved into the request.
    extendRequest(number, fields);
    request(
        {.cmd = variant.cmd(number), .data = variant.fields(std::move(fields)), .onFailure = std::move(onFailure)},
        [this, number, apply = std::move(apply)](const Json& reply) {
            onReply(number, reply);
            apply(reply);
        },
        done);
}

void YamenViewModel::reqEnter(Action done) {
    send(
        0, {}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void YamenViewModel::mappingEnter(const Json& reply) {
    const Json& info = reply["info"];
    data.myServantID = info.integer(1);
    data.noReadVisitNum = info.integer(2);
    data.fightTimes = info.integer(3);
    data.nextFightTime = info.amount(4);
    data.haveAccept = info.integer(5);
    data.yamenIntegral = info.amount(6);
    data.fightType = static_cast<FightType>(info.integer(7));
    data.haveReceive = info.integer(8);
    // A missing list means that no servant has been sent.
    data.hadFightList = info[9].isArray() ? info.integers(9) : std::vector<int>{};
    data.noticeInfo = listOr(info[10]);
    data.lastCombo = info.integer(11);
    data.noticeConditions = info.integer(12);
    data.propTimes = info.integer(13);
    data.isOpenOnekey = info.integer(14);
    // Kept optional, so a field left out stays distinct from a level of 0.
    data.oneKeyNeedVIP = info.optionalInteger(15);
}

// Builds the record anew under data.myServantID, so that id must be set before the call, as
// sendReady does. Whatever an earlier servant left in the record is replaced.
void YamenViewModel::mappingMyServantModel(const Json& servant) {
    ServantModel model(data.myServantID);
    model.lv = servant.integer(1);
    // Only the pills named in the reply may count.
    model.props.clear();
    for (const IdAndLevel& pill : pairsOf(servant[2])) model.props[pill.id] = pill.level;
    model.initBooks(pairsOf(servant[3]));
    model.honorID = servant.integer(4);
    model.initSkills(pairsOf(servant[5]));
    data.fightInfo.myInfo.sModel = std::move(model);
}

// Sets the standing of both sides before the next duel: health, bonuses, stars and buff offers of
// the player, then slots and losses of the rival.
void YamenViewModel::mappingPreFightData(const Json& reply) {
    const Json& info = reply["info"];
    OwnSide& own = data.fightInfo.myInfo;
    own.fightAdd = info.number(1);
    own.skillAdd = info.number(2);
    own.curHP = info.amount(3);
    own.maxHP = info.amount(4);
    own.star = info.amount(5);
    own.buyLevel = info.integer(6);
    // The order of the offers matters, since getTempAttribute takes level 1 to be the first of
    // them.
    own.buff.clear();
    if (info[7].isArray()) {
        for (const Json& offer : info.list(7)) own.buff.push_back({offer.integer(1), offer.number(2)});
    }
    const Json& enemy = reply["enemy"];
    RivalSide& rival = data.fightInfo.enemyInfo;
    rival.name = enemy.text(1);
    rival.servants = slotsOf(enemy[2]);
    rival.deadServantNum = enemy.integer(3);
    rival.servantNum = enemy.integer(4);
    rival.yamenIntegral = enemy.amount(5);
}

// Takes in one duel and returns whether the whole fight is over. Both fighters are recorded from
// the values before the duel, and only then are those values overwritten with the outcome.
// Reversing this would make the replay start from the health left at the end.
bool YamenViewModel::mappingFightData(const Json& reply) {
    FightInfo& fight = data.fightInfo;
    OwnSide& own = fight.myInfo;
    RivalSide& rival = fight.enemyInfo;
    data.sequence = reply["sequence"];

    // Remembered because the reply sets data.myServantID anew further down, while the book
    // experience belongs to the servant who fought.
    const int fightingID = data.myServantID;
    Fighter& one = fight.fightData.roleOne;
    // The record's critical values are multiplied by 100, so 0.25 becomes 25; those of the rival
    // are taken from the reply as they come.
    one = {.servantID = fightingID,
           .lv = own.sModel.lv,
           .curHP = own.curHP,
           .maxHP = own.maxHP,
           .totalBookAttr = own.sModel.getBookTotalAttr(),
           .critRatio = own.sModel.getCritRatio() * 100,
           .critAdd = own.sModel.getCritAdd() * 100};

    const Json& enemyServant = reply["enemyServant"];
    // Counts from 1 and is set by reqFight just before. The slot has to be read here, before the
    // reply's new slots replace the ones the player chose from. An index out of range gives an
    // empty slot.
    const int slot = fight.fightEnemyIndex;
    const RivalSlot rivalSlot =
        slot >= 1 && slot <= std::ssize(rival.servants) ? rival.servants[slot - 1] : RivalSlot{};
    ServantModel rivalRecord(rivalSlot.servantID);
    rivalRecord.lv = rivalSlot.lv;
    rivalRecord.initBooks(pairsOf(enemyServant[3]));
    // Health now and at most come from the same field, so a rival servant enters the duel unhurt.
    fight.fightData.roleTwo = {.servantID = rivalSlot.servantID,
                               .lv = rivalSlot.lv,
                               .curHP = enemyServant.amount(1),
                               .maxHP = enemyServant.amount(1),
                               .totalBookAttr = rivalRecord.getBookTotalAttr(),
                               .critRatio = enemyServant[2].number(2),
                               .critAdd = enemyServant[2].number(1)};

    const Json& info = reply["info"];
    data.myServantID = info.integer(1);
    own.curHP = info.amount(2);
    // Without a seed the generator starts from 1, as it does when seeded with nothing; 0 is a seed like any other.
    fight.fighgEffectInfo.seed = info.optionalAmount(3).value_or(1);
    data.noReadVisitNum = info.integer(4);
    // Time and count are sent only at times; when absent, the known values stay.
    if (info.has(5)) data.nextFightTime = info.amount(5);
    if (info.has(6)) data.fightTimes = info.integer(6);
    rival.yamenIntegral = info.amount(7);
    const Json& result = reply["result"];
    fight.fighgEffectInfo.result = {result.amount(1), result.amount(2), result.amount(3)};
    rival.servants = slotsOf(reply["servant"]);
    data.noticeInfo = listOr(reply["notice"]);
    own.buff.clear();
    if (reply["buff"].isArray()) {
        for (const Json& offer : reply["buff"].elements()) own.buff.push_back({offer.integer(1), offer.number(2)});
    }

    userModel().award(AwardTuple::of(fightingID, ServantAward::bookExp, result.amount(1)));
    data.yamenIntegral += result.amount(2);
    own.star += result.amount(3);
    // A reply's count of servants beaten may already be as high as an int goes.
    if (own.curHP > 0 && rival.deadServantNum < std::numeric_limits<int>::max()) ++rival.deadServantNum;

    // A reply without the duel's result has not told that the fight is over.
    if (!result.has(1)) return false;
    // The win just counted is included: with 4 of 5 beaten, surviving this duel makes 5 and ends
    // the fight. A servant without health ends it too.
    const bool isOver = rival.deadServantNum == rival.servantNum || own.curHP <= 0;
    if (isOver) {
        data.haveAccept = 0;
        // Makes the next reqEnterPreFight ask the server again instead of showing the finished
        // fight.
        data.isCallPreparations = 0;
    }
    return isOver;
}

// Computes the duel again from the recorded fighters and the seed. The two bonuses are read from
// the current data, so call this before another reqBuff can change them.
DuelScript YamenViewModel::replayLastDuel() const {
    const FightInfo& fight = data.fightInfo;
    return replayDuel(fight.fightData.roleOne, fight.fightData.roleTwo,
                      {.fightAdd = fight.myInfo.fightAdd, .skillAdd = fight.myInfo.skillAdd},
                      fight.fighgEffectInfo.seed);
}

// Stores the offered rival; a user id of 0 means that none was found. onRival runs in both cases,
// before that is tested.
void YamenViewModel::acceptRival(const Json& reply) {
    const Json& enemy = reply["enemy"];
    data.enemyUserID = enemy.amount(1);
    data.enemyName = enemy.text(2);
    onRival(enemy);
    // Only a reply that names a rival is kept, so that a later tap may find one.
    if (data.enemyUserID == 0) {
        data.isCallData.reset();
        gUI::toast("暫時未獲取對手，請稍后再試！");
    } else {
        data.isCallData = reply;
    }
}

// A rival already offered is offered again without a new request, until sendReady starts a fight
// and drops it. done also runs when no rival was found, so callers have to look at enemyUserID.
void YamenViewModel::reqRival(Callback<void(const Json&)> done) {
    if (data.isCallData) {
        call({.cmd = variant.cmd(1),
              .ackFunc = {*this,
                          [this, done](const Json&) {
                              // A copy, because acceptRival writes or clears data.isCallData while
                              // done still needs the reply. If the offer has gone in the meantime,
                              // an empty value takes the path without a rival.
                              const Json held = data.isCallData.value_or(Json());
                              acceptRival(held);
                              done(held);
                          }},
              .isSend = false});
        return;
    }
    send(1, {}, {*this, [this, done](const Json& reply) {
                     acceptRival(reply);
                     done(reply);
                 }});
}

void YamenViewModel::reqEnterPreFight(Action done) {
    // The fight's data is already in hand, loaded here or by sendReady, so done runs at once.
    // Asking again is needed only after a fight has ended.
    if (data.isCallPreparations == 1) return done();
    send(
        2, {},
        [this](const Json& reply) {
            mappingMyServantModel(reply["servant"]);
            mappingPreFightData(reply);
            data.isCallPreparations = 1;
        },
        done);
}

// Starts a fight, after a question if it costs a token. If a fight is running, or the token is
// lacking, a toast is shown and done is not called.
void YamenViewModel::reqReady(const ReadyOrder& order, Action done) {
    if (data.haveAccept == 1) {
        gUI::toast("已有門客正在戰斗中！");
        return;
    }
    const std::optional<Token> token = tokenOf(order.fightType);
    if (!token) return sendReady(order, done);
    const Action onOk{*this, [this, order, done, propID = token->propID] {
                          // Counted when the player agrees, not when the question opens, so the
                          // number is the one at the moment of spending.
                          if (userModel().getPropNumber(propID) <= 0) {
                              const PropModel* prop = userModel().prop(propID);
                              gUI::toast((prop ? prop->name : std::string()) + "不足！");
                              return;
                          }
                          sendReady(order, done);
                      }};
    gUI::createItemFrame({.prop = token->propID, .text1 = "是否消耗", .text2 = token->prompt, .okListener = onOk});
}

void YamenViewModel::sendReady(const ReadyOrder& order, Action done) {
    Json::Members fields{{"fightType", static_cast<int>(order.fightType)},
                         {"enemyUserID", order.enemyUserID},
                         {"servantID", order.servantID}};
    if (order.fightType == FightType::challenge && variant.sendsNoticeDate) {
        // The index counts from 1, as getNoticeInfoIndex returns it.
        const Json& notice = order.index ? data.noticeInfo[*order.index] : Json();
        fields.emplace("noticeDate", notice.text(7));
    }
    send(
        3, std::move(fields),
        [this, order](const Json& reply) {
            // Must come before mappingMyServantModel, which builds the record under this id.
            data.myServantID = order.servantID;
            mappingMyServantModel(reply["servant"]);
            data.haveAccept = 1;
            data.fightType = order.fightType;
            // The offer is used up, so the next reqRival asks for a new one.
            data.isCallData.reset();
            // Added on this side so that the order of servants is right without entering the arena
            // again.
            if (choosesServant(order.fightType)) data.hadFightList.push_back(order.servantID);
            // Taken off only once the server has answered, so a failed request costs nothing here.
            if (const auto token = tokenOf(order.fightType)) userModel().reduce(AwardTuple::prop(token->propID));
            data.isCallPreparations = 1;
            mappingPreFightData(reply);
        },
        done);
}

void YamenViewModel::reqFight(int index, Callback<void(bool isOver)> done) {
    send(4, {{"index", index}}, {*this, [this, index, done](const Json& reply) {
                                     data.fightInfo.myInfo.buyLevel = 0;
                                     // Set before mappingFightData, which finds the rival's slot
                                     // by it. The bought buff level is cleared as well, since a
                                     // new duel allows a new purchase.
                                     data.fightInfo.fightEnemyIndex = index;
                                     done(mappingFightData(reply));
                                 }});
}

void YamenViewModel::reqBuff(int level, Action done) {
    send(
        5, {{"index", level}},
        [this, level](const Json& reply) {
            const Json& info = reply["info"];
            OwnSide& own = data.fightInfo.myInfo;
            own.buyLevel = level;
            // Health, bonuses, stars and gold each get their present value as the fallback for a
            // field the reply leaves out.
            own.curHP = info.count(1, own.curHP);
            own.fightAdd = info.number(2, own.fightAdd);
            own.skillAdd = info.number(3, own.skillAdd);
            own.star = info.count(4, own.star);
            userModel().data.gold = info.count(5, userModel().data.gold);
        },
        done);
}

// The award is kept as well as given, because getAwardTable later puts it in front of the decoys.
void YamenViewModel::reqAward(Action done, Action onFailure) {
    send(
        6, {},
        [this](const Json& reply) {
            // The reply's `reward` is one tuple.
            data.tAward = parseAward(reply["reward"]);
            userModel().award(data.tAward);
        },
        done, std::move(onFailure));
}

void YamenViewModel::reqVisit(Action done) {
    send(
        7, {},
        [this](const Json& reply) {
            // Opening the visits counts as reading them, which lets the hall drop its badge.
            data.noReadVisitNum = 0;
            data.enemyInfo = reversed(reply["enemy"]);
            data.defendInfo = reversed(reply["defend"]);
        },
        done);
}

// onEnd is what runs if the request fails; done belongs to success.
void YamenViewModel::reqNotice(Action done, Action onEnd) {
    send(
        8, {},
        [this](const Json& reply) {
            data.noticeInfo = listOr(reply["info"]);
            data.killInfo = listOr(reply["canRankList"]);
            if (variant.hasLastChallenge) data.lastChallenge = listOr(reply["lastChallenge"]);
        },
        done, std::move(onEnd));
}

void YamenViewModel::reqRank(Action done) {
    send(
        9, {},
        [this](const Json& reply) {
            data.myRank = reply["rank"].integer(1);
            data.myScore = reply["rank"].amount(2);
            data.playerRank = listOr(reply["school"]);
        },
        done);
}

void YamenViewModel::reqEnemy(Amount goalUserID, Action done) {
    send(
        10, {{"goalUserID", goalUserID}}, [this](const Json& reply) { data.chaseInfo = listOr(reply["enemy"]); }, done);
}

// The servant is passed along because the reply sets data.myServantID anew, while the experience
// goes to the one who fought.
void YamenViewModel::reqOneKeyFight(int servantID, Action done) {
    send(
        11, {}, [this, servantID](const Json& reply) { mappingOneKeyFight(reply, servantID); }, done);
}

// Takes in a fight settled in one go, adding the lottery's prizes to the result before anything is
// given out. A result of 100 book experience with a lottery of 20 more, 5 skill experience and two
// items makes 120, 5 and 2 tokens.
void YamenViewModel::mappingOneKeyFight(const Json& reply, int servantID) {
    const Json& info = reply["info"];
    data.myServantID = info.integer(1);
    data.noReadVisitNum = info.integer(2);
    if (info.has(3)) data.nextFightTime = info.amount(3);
    if (info.has(4)) data.fightTimes = info.integer(4);
    OneKeyFightInfo& oneKey = data.oneKeyFightInfo;
    oneKey.num = info.integer(5);
    const Json& result = reply["result"];
    oneKey.bookExp = result.amount(1);
    oneKey.score = result.amount(2);
    oneKey.waterNum = result.amount(3);
    oneKey.skillExp = 0;
    // Counts the tuples and not their amounts.
    Amount props = 0;
    for (const AwardTuple& tuple : parseAwards(listOr(reply["lotteryReward"]).elements())) {
        if (tuple.is(ServantAward::bookExp)) oneKey.bookExp += tuple.amount;
        if (tuple.is(ServantAward::skillExp)) oneKey.skillExp += tuple.amount;
        // Every prize of the combos comes as one token.
        if (tuple.kind == AwardKind::prop) ++props;
    }
    oneKey.reward = AwardTuple::prop(extraCaseToken, props);
    data.noticeInfo = listOr(reply["notice"]);
    data.haveAccept = 0;
    // As a duel's does, the score of the fight counts at once.
    data.yamenIntegral += oneKey.score;
    // Given after the sums are complete, so each kind is awarded once, with the lottery's part
    // included.
    userModel().award(oneKey.reward);
    userModel().award(AwardTuple::of(servantID, ServantAward::bookExp, oneKey.bookExp));
    userModel().award(AwardTuple::of(servantID, ServantAward::skillExp, oneKey.skillExp));
}

}  // namespace tavorin::yamen
