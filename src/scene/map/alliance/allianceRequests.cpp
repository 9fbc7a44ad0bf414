/*
 * Carries the alliance commands for entering, joining, managing, exchanging and ranking. Many
 * methods first check locally and stop with a toast or in silence; otherwise they send a command
 * with a reader that updates the model before the caller's callback runs. Replies to entering,
 * founding, joining and transferring pass through mappingEnter(), while many others bring an aBase
 * for mappintAllianceBaseInfo() and new log lines for readLog(). Costs and rewards are booked in
 * the readers, so a request without a reply costs nothing locally.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "engine/core/time.h"
#include "gamelib/gUI/toast.h"
#include "model/inputChecks.h"
#include "model/userModel.h"
#include "scene/map/alliance/allianceViewModel.h"

namespace tavorin::alliance {
namespace {

// How long reqCheck() may answer from a kept reply instead of asking again.
constexpr Milliseconds queryCacheLife = 10'000ms;
// Added to the game time after a random join that found no alliance; reqAllianceApply() refuses to
// ask again before then.
constexpr GameTime randomJoinPause = 10;

using QueryAnswer = std::optional<std::tuple<AllianceRecord, bool>>;

/// The alliance that a query found and whether the player has asked to join it.
QueryAnswer readQuery(const Json& reply) {
    // An empty alliance means that none was found. The applied flag is read from a separate key,
    // which lets reqApply() change it in a kept reply.
    if (reply["alliance"].size() == 0) return std::nullopt;
    return std::tuple(parseAllianceRecord(reply["alliance"]), reply["request"].integer(1) == 1);
}

Outcome readPasswordOutcome(const Json& reply) {
    return parseOutcome(reply["pwdMsg"]);
}

// Serves both the kept and the fresh answer, so both behave alike: without an alliance the player
// gets a toast and `done` does not run.
void tellQuery(const QueryAnswer& answer, const Callback<void(const AllianceRecord&, bool)>& done) {
    if (!answer) return void(gUI::toast("聯盟不存在"));
    std::apply(done, *answer);
}

}  // namespace

void AllianceViewModel::reqEnter(Action done) {
    request(
        {.cmd = "180000"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void AllianceViewModel::reqNotice(Callback<void(const std::vector<LogEntry>&)> done) {
    const auto receive = [this](const Json& reply) {
        mappintAllianceBaseInfo(reply["aBase"]);
        readLog(reply, "noticeAll");
        // Returned by value, so the callback works on a copy of the log as it stood after this
        // reply.
        return tRecord;
    };
    request({.cmd = "180105"}, receive, done);
}

void AllianceViewModel::reqCreateAlliance(const FoundingForm& form, Action done) {
    request(
        {.cmd = "180100",
         .data = {{"name", form.name},
                  {"weiXin", form.weiXin},
                  {"qq", form.qq},
                  {"pwd", form.pwd},
                  {"declaration", form.declaration},
                  {"isRandom", form.isRandom ? 1 : 0}}},
        [this](const Json& reply) {
            mappingEnter(reply);
            // The gold goes only if the reply left the player in an alliance; an ID that is still
            // 0 costs nothing.
            if (allianceInfo.allianceID > 0) userModel().data.gold -= createCost;
        },
        done);
}

void AllianceViewModel::reqAllianceApply(Action done) {
    const GameTime now = timelib::getCurTime();
    // During the pause the player sees the same toast as after a fruitless try, but no request is
    // sent.
    if (userModel().data.randomAllianceCoolTime > now) return void(gUI::toast("暫無聯盟開啟隨機加入"));
    if (isInCoolDown()) return;
    const auto receive = [this](const Json& reply) {
        mappingEnter(reply);
        const bool hasJoined = allianceInfo.allianceID != 0;
        // Counted from the reply, not from the sending. A failure read at 1000 stores 1010: a try
        // at 1009 is refused, one at 1010 passes this check.
        if (!hasJoined) userModel().data.randomAllianceCoolTime = timelib::getCurTime() + randomJoinPause;
        return hasJoined;
    };
    // A reply without an alliance is no request failure, so the flag decides between `done` and
    // the toast.
    request({.cmd = "180101"}, receive,
            [done](bool hasJoined) { hasJoined ? done() : void(gUI::toast("暫無聯盟開啟隨機加入")); });
}

void AllianceViewModel::reqCheck(int allianceID, Callback<void(const AllianceRecord&, bool isApplied)> done) {
    constexpr int byID = 2;
    const Milliseconds now = deviceClock().uptime();
    // A reply aged 9,999 ms is still used, one aged 10,000 ms is asked for anew. Both times come
    // from the device's uptime, so the game time plays no part in the age.
    if (const auto cached = tAllianceQueryCache.find(allianceID);
        cached != tAllianceQueryCache.end() && now - cached->second.time < queryCacheLife) {
        return tellQuery(readQuery(cached->second.reply), done);
    }
    const auto receive = [this, allianceID](const Json& reply) {
        // The raw reply is kept, so it is parsed again at each use. An answer that found no
        // alliance is kept too, and spares the repeated request.
        tAllianceQueryCache[allianceID] = {reply, deviceClock().uptime()};
        return readQuery(reply);
    };
    request({.cmd = "180102", .data = {{"allianceID", allianceID}, {"queryType", byID}}}, receive,
            [done](const QueryAnswer& answer) { tellQuery(answer, done); });
}

void AllianceViewModel::reqApply(int allianceID, Callback<void(bool isAdmitted)> done) {
    if (isInCoolDown()) return;
    const auto receive = [this, allianceID](const Json& reply) {
        // Marks the kept query as applied, so that a reqCheck() soon after does not show the
        // alliance as still open to apply to. The entry's time is not renewed.
        if (const auto cached = tAllianceQueryCache.find(allianceID); cached != tAllianceQueryCache.end()) {
            cached->second.reply.set("request", Json::array({1}));
        }
        mappingEnter(reply);
        // A filled info is what tells the caller that the player was admitted; an empty one gives
        // false.
        return reply["info"].size() > 0;
    };
    request({.cmd = "180103", .data = {{"allianceID", allianceID}}}, receive, done);
}

void AllianceViewModel::reqBuild(int buildID, Action done) {
    const BuildRow* row = serverData().table<BuildRow>().at(buildID);
    // An unknown donation ends here in silence, without a request or a call of `done`.
    if (!row) return;
    if (!userModel().canAfford(row->costFormat)) return void(gUI::toast("費用不足！"));
    request(
        {.cmd = "180104", .data = {{"buildID", buildID}}},
        [this, buildID](const Json& reply) {
            // Looked up again by ID, so no row pointer has to outlive the wait for the reply.
            // Without a row the donation is still noted, but no cost or reward is booked.
            const BuildRow* built = serverData().table<BuildRow>().at(buildID);
            allianceInfo.buildID = buildID;
            if (built) {
                userModel().reduce(built->costFormat);
                userModel().award(built->rewardFormat);
            }
            readLog(reply);
            mappintAllianceBaseInfo(reply["aBase"]);
        },
        done);
}

void AllianceViewModel::reqCheckApply(Callback<void(std::vector<PersonRow>)> done) {
    // The applicants are handed to `done` and not kept in the model.
    const auto receive = [this](const Json& reply) {
        mappintAllianceBaseInfo(reply["aBase"]);
        return reply.each("request", parseApplicant);
    };
    request({.cmd = "180200"}, receive, done);
}

void AllianceViewModel::reqApplyOption(Amount requestUserID, ApplyOption option, Action done, Action onFailure) {
    request(
        {.cmd = "180201",
         .data = {{"requestUserID", requestUserID}, {"opType", static_cast<int>(option)}},
         .onFailure = onFailure},
        [this](const Json& reply) {
            mappintAllianceBaseInfo(reply["aBase"]);
            readLog(reply);
        },
        done);
}

void AllianceViewModel::reqIsON(Action done, Action onFailure) {
    request(
        {.cmd = "180202", .onFailure = onFailure},
        [this](const Json& reply) {
            mappintAllianceBaseInfo(reply["aBase"]);
            readLog(reply);
            // The command names no wanted value, so the flag is simply turned over: two answered
            // calls bring it back to where it began.
            allianceInfo.isRandom = !allianceInfo.isRandom;
        },
        done);
}

void AllianceViewModel::reqChangeInfo(const std::array<std::string, 4>& texts, Action done) {
    // The order of the texts is fixed: weiXin, qq, notice, declaration. If isChange() finds
    // nothing new, neither a request nor `done` follows.
    if (!isChange(texts)) return;
    request(
        {.cmd = "180203",
         .data = {{"weiXin", texts[0]}, {"qq", texts[1]}, {"notice", texts[2]}, {"declaration", texts[3]}}},
        [this](const Json& reply) {
            mappintAllianceBaseInfo(reply["aBase"]);
            readLog(reply);
        },
        done);
}

void AllianceViewModel::reqChangeName(const std::string& name, Action done) {
    // Compared before checkNickName(), so an unchanged name gets its own message.
    if (name == allianceInfo.name) return void(gUI::toast("請輸入不同的聯盟名"));
    if (const auto fault = checkNickName(name)) return void(gUI::toast(*fault));
    request(
        {.cmd = "180204", .data = {{"name", name}}},
        [this](const Json& reply) {
            userModel().data.gold -= renameCost;
            readLog(reply);
            mappintAllianceBaseInfo(reply["aBase"]);
        },
        done);
}

// Shares takeLeaving() with reqQuit(), so a change to how leaving is handled touches both ways
// out.
void AllianceViewModel::reqClose(const std::string& pwd, Action done) {
    if (!checkField(pwd, FieldType::password)) return;
    request(
        {.cmd = "180205", .data = {{"pwd", pwd}}}, [this](const Json& reply) { takeLeaving(reply); }, done);
}

void AllianceViewModel::reqTransferList(Action done) {
    request(
        {.cmd = "180206"},
        [this](const Json& reply) {
            // The candidates and the transfer's price and days come from one reply and are
            // replaced together, so they stay in step.
            transferList = reply.each("admins", parseCandidate);
            transferAttach = {.price = reply["attach"].amount(1), .days = reply["attach"].integer(2)};
        },
        done);
}

void AllianceViewModel::reqAllianceTransfer(Amount goalUserID, const std::string& pwd,
                                            Callback<void(const Outcome&)> done) {
    const auto receive = [this](const Json& reply) {
        mappingEnter(reply);
        // Read after mappingEnter(), so the position in uBase is the one that stays. A position
        // outside 1 to 4 changes nothing.
        if (reply["uBase"].isArray()) {
            const int position = reply["uBase"].integer(2);
            if (position >= 1 && position <= 4) {
                allianceInfo.position = AlliancePosition{position};
                // The rights are derived from the position, so the two must change together.
                positionLimit = rightsOf(allianceInfo.position);
            }
        }
        // A refused transfer also reaches `done`, as an Outcome with isDone false and the message,
        // so the caller must test it.
        return parseOutcome(reply["assignState"]);
    };
    request({.cmd = "180207", .data = {{"goalUserID", goalUserID}, {"pwd", pwd}}}, receive, done);
}

void AllianceViewModel::reqPassWordVerify(const std::string& pwd, Callback<void(const Outcome&)> done) {
    if (!checkField(pwd, FieldType::password)) return;
    // Here too `done` runs for a refusal: being called means that an answer came, not that the
    // password was accepted.
    request({.cmd = "180208", .data = {{"pwd", pwd}}}, readPasswordOutcome, done);
}

void AllianceViewModel::reqResetPassWord(const std::string& pwd, Callback<void(const Outcome&)> done) {
    if (!checkField(pwd, FieldType::password)) return;
    request({.cmd = "180209", .data = {{"pwd", pwd}}}, readPasswordOutcome, done);
}

void AllianceViewModel::reqMember(Callback<void(std::vector<PersonRow>)> done) {
    const auto receive = [this](const Json& reply) {
        mappintAllianceBaseInfo(reply["aBase"]);
        return reply.each("member", parseMember);
    };
    request({.cmd = "180300"}, receive, done);
}

// Only the base info and the log follow the change, here and in reqOut(). Rows handed out earlier
// by reqMember() keep the old position until they are fetched again or changed by their holder.
void AllianceViewModel::reqPosition(Amount goalUserID, AlliancePosition position, Action done) {
    request(
        {.cmd = "180301", .data = {{"goalUserID", goalUserID}, {"position", static_cast<int>(position)}}},
        [this](const Json& reply) {
            mappintAllianceBaseInfo(reply["aBase"]);
            readLog(reply);
        },
        done);
}

void AllianceViewModel::reqOut(Amount goalUserID, Action done) {
    request(
        {.cmd = "180302", .data = {{"goalUserID", goalUserID}}},
        [this](const Json& reply) {
            mappintAllianceBaseInfo(reply["aBase"]);
            readLog(reply);
        },
        done);
}

void AllianceViewModel::reqQuit(Action done) {
    request(
        {.cmd = "180303"}, [this](const Json& reply) { takeLeaving(reply); }, done);
}

void AllianceViewModel::reqExchange(const ExchangeRow& row, Action done) {
    // Having exactly the needed contribution is enough.
    if (row.contribution > userModel().data.alliance.contribution) return void(gUI::toast("貢獻值不足"));
    request(
        {.cmd = "180400", .data = {{"exchangeID", row.exchangeID}}},
        [this, row](const Json&) {
            // Holds pairs of exchange ID and times used: a second exchange of 5 turns {5, 1} into
            // {5, 2}, and a first one of 7 appends {7, 1}. The reader works on its own copy of the
            // row, since the caller's may be gone by then.
            const auto held = std::ranges::find(exchange, row.exchangeID, &std::pair<int, int>::first);
            held != exchange.end() ? void(++held->second) : void(exchange.emplace_back(row.exchangeID, 1));
            userModel().award(row.rewardFormat);
            userModel().data.alliance.contribution -= row.contribution;
        },
        done);
}

void AllianceViewModel::reqAllianceRank(Callback<void(const RankReply&)> done) {
    const auto receive = [this](const Json& reply) {
        mappintAllianceBaseInfo(reply["aBase"]);
        tApplyID = reply.integers("request");
        RankReply rank;
        for (const Json& row : reply.list("alliance")) {
            rank.alliances.push_back({.name = row.text(1),
                                      .influence = row.amount(2),
                                      .lv = row.integer(3, 1),
                                      .allianceID = row.integer(4),
                                      .ownerNickName = row.text(6),
                                      .memberCount = row.integer(7)});
        }
        // The first entry is a plain number and the second a nested list: 4 followed by {2, 900}
        // gives place 4, war place 2 and war score 900. With no number in the nested place,
        // warPlace stays empty.
        rank.place = reply["rank"].integer(1);
        rank.warPlace = reply["rank"][2].optionalInteger(1);
        rank.warScore = reply["rank"][2].amount(2);
        for (const Json& row : reply.list("warRank")) {
            rank.warRank.push_back({.areaType = row.integer(1), .name = row.text(2), .score = row.amount(4)});
        }
        return rank;
    };
    request({.cmd = "180800"}, receive, done);
}

void AllianceViewModel::reqInfo(int allianceID,
                                Callback<void(const AllianceCard&, const std::vector<AllianceCardMember>&)> done) {
    // Unlike reqCheck(), this keeps no reply and leaves the model untouched.
    const auto receive = [](const Json& reply) {
        using Card = std::tuple<AllianceCard, std::vector<AllianceCardMember>>;
        // Card and members travel as one optional, so an alliance that was not found leads to the
        // toast and never to `done` with an empty card.
        if (reply["alliance"].size() == 0) return std::optional<Card>();
        return std::optional(Card(parseAllianceCard(reply["alliance"]), reply.each("member", parseAllianceCardMember)));
    };
    request({.cmd = "180801", .data = {{"allianceID", allianceID}}}, receive,
            [done](const auto& card) { card ? std::apply(done, *card) : void(gUI::toast("聯盟不存在")); });
}

}  // namespace tavorin::alliance
