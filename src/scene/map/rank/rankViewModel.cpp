/*
 * Requests the boards and the worships, turns the replies into structs and keeps what the panels
 * read. A board has to be fetched before a worship on it can draw anyone, since the draw uses the
 * stored rows. A worship's reply marks the board as done, updates the player's gold or experience
 * and yields the `Worship` that is passed on for display.
 */
#include "scene/map/rank/rankViewModel.h"

#include "engine/system/random.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::rank {
namespace {

// Column 3 is read twice, as a number and as text, because the boards differ in how they show it.
LocalRow parseLocalRow(const Row& row) {
    return {.name = row.text(1),
            .officeLV = row.integer(2),
            .value = row.amount(3),
            .mapPoint = row.text(3),
            .userID = row.amount(4),
            .honorID = row.integer(5)};
}

// The two cross-server rows have different layouts: `influence` is column 4 here and column 3 for
// an alliance.
CrossPlayer parseCrossPlayer(const Row& row) {
    return {.areaType = row.integer(1), .name = row.text(2), .influence = row.amount(4), .userID = row.amount(5)};
}

CrossAlliance parseCrossAlliance(const Row& row) {
    return {.areaType = row.integer(1),
            .name = row.text(2),
            .influence = row.optionalAmount(3).value_or(0),
            .lv = row.integer(4),
            .allianceID = row.integer(5),
            .leader = row.text(7),
            .memberCount = row.integer(8)};
}

CrossRank parseCrossRank(const Json& reply) {
    CrossRank rank{.fluence = reply.each("fluence", parseCrossPlayer),
                   .alliance = reply.each("alliance", parseCrossAlliance)};
    // An empty entry leaves the optional unset, which keeps having no place apart from any number.
    // The player's entry carries just the place, so the name comes from the user model.
    if (const Row& own = reply["info"][1]; own.size() > 0) rank.ownPlayer = {userModel().data.nickName, own.integer(1)};
    if (const Row& own = reply["info"][2]; own.size() > 0) rank.ownAlliance = {own.text(1), own.integer(2)};
    return rank;
}

}  // namespace

void RankViewModel::reqLocalRank(Action done) {
    const auto receive = [this](const Json& reply) {
        for (const auto& [board, field] :
             {std::pair{Board::influence, "influence"}, {Board::point, "point"}, {Board::favor, "favor"}}) {
            // The enum's value is also the index into `rank` and `worship`: `Board::point` is 2
            // and reads entry 2 of both. Renumbering the enum would break this as well as
            // `rankType`.
            const int position = static_cast<int>(board);
            local_[board] = {.rows = reply.each(field, parseLocalRow), .ownPlace = reply["rank"].integer(position)};
            hasWorshipped_[board] = reply["worship"].flag(position);
        }
    };
    request({.cmd = "120100"}, receive, done);
}

void RankViewModel::reqCrossRank(Action done) {
    const auto receive = [this](const Json& reply) {
        crossRank_ = parseCrossRank(reply);
        // These flags count from 1 within their own reply, so the enum's 4 and 5 cannot serve as
        // indices here.
        hasWorshipped_[Board::crossPlayers] = reply["worship"].flag(1);
        hasWorshipped_[Board::crossAlliances] = reply["worship"].flag(2);
    };
    request({.cmd = "200100"}, receive, done);
}

const LocalRow* RankViewModel::getWorship(Board board) {
    const auto& [rows, ownPlace] = local(board);
    const int count = static_cast<int>(rows.size());
    if (count == 0) return nullptr;
    int place = rng().between(1, count);
    // Steps off the player's own place: with five rows, 3 becomes 4, and 5 becomes 4. If the
    // player is the sole row, 1 becomes 0 and the result is null.
    if (place == ownPlace) place += place < count ? 1 : -1;
    return place >= 1 ? &rows[place - 1] : nullptr;
}

void RankViewModel::reqWorship(Board board, WorshipDone done) {
    const LocalRow* drawn = getWorship(board);
    if (!drawn) {
        gUI::toast("無可膜拜的人");
        return;
    }

    // The row is copied because `drawn` points into `local_`, whose rows a later board reply
    // replaces.
    const auto receive = [this, board, row = *drawn](const Json& reply) {
        const Row& info = reply["info"];
        hasWorshipped_[board] = true;
        Amount& gold = userModel().data.gold;
        const Amount before = std::max<Amount>(gold, 0);
        // The reply holds the new balance, not the gain, so the award is the difference: 1000
        // before and 1500 after gives 500. Without that column the balance stays and the award is
        // 0.
        gold = std::max<Amount>(info.amount(2, gold), 0);
        return Worship{.isMiracle = info.integer(4) > 0,
                       .worshipLevel = info.integer(1),
                       .officeLV = row.officeLV,
                       .figureID = info.integer(3),
                       .name = row.name,
                       .honorID = info.integer(5),
                       .award = AwardTuple::of(PlayerValue::gold, gold - before)};
    };
    request({.cmd = "120101", .data = {{"rankType", static_cast<int>(board)}, {"userID", drawn->userID}}}, receive,
            done);
}

void RankViewModel::reqCrossWorship(Board board, WorshipDone done) {
    if (board == Board::crossPlayers && !crossRank_.fluence.empty()) {
        const CrossPlayer& drawn = rng().pick(crossRank_.fluence);
        sendCrossWorship(board, drawn.userID, drawn.areaType, done);
    } else if (board == Board::crossAlliances && !crossRank_.alliance.empty()) {
        const CrossAlliance& drawn = rng().pick(crossRank_.alliance);
        sendCrossWorship(board, drawn.allianceID, drawn.areaType, done);
    } else {
        gUI::toast("暫時無可膜拜對象！");
    }
}

// `id` is a user's or an alliance's, depending on the board. Here the reply holds the gain itself,
// and `isMiracle` keeps its default of false.
void RankViewModel::sendCrossWorship(Board board, Amount id, int areaType, WorshipDone done) {
    const auto receive = [this, board](const Json& reply) {
        const Row& who = reply["worship"];
        const AwardTuple gain = AwardTuple::of(PlayerValue::exp, reply["info"].amount(1));
        hasWorshipped_[board] = true;
        userModel().award(gain);
        return Worship{.worshipLevel = who.integer(1),
                       .officeLV = who.integer(2),
                       .figureID = who.integer(3),
                       .name = who.text(4),
                       .honorID = who.integer(5),
                       .award = gain};
    };
    request({.cmd = "200101", .data = {{"rankType", static_cast<int>(board)}, {"id", id}, {"aType", areaType}}},
            receive, done);
}

}  // namespace tavorin::rank
