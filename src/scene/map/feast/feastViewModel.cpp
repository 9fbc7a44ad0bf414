/*
 * Sends the feast requests and keeps what their replies bring in data_, from which the query
 * methods answer without asking the server again. A request method pairs a step that stores the
 * reply with the caller's done, which can then read the fresh state. Rows are read by column
 * number, starting at 1. Lists are replaced whole, so a reference to one of their entries must not
 * be kept across a request. Gold, props and the player's number live in the shared userModel,
 * which some replies change as well.
 */
#include "scene/map/feast/feastViewModel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/serverData.h"
#include "gamelib/gFunc/formats.h"
#include "model/userModel.h"

namespace tavorin::feast {
namespace {

constexpr int lowestOffice = 5;

// A type that is not a whole number becomes 0, which the street draws as an empty place.
StreetFeast parseStreetFeast(const Row& row) {
    return {.hostName = row.text(1),
            .hostID = row.amount(2),
            .type = wholeNumber(row[3]),
            .openTime = row.amount(4),
            .isMarked = row.integer(5) == 1};
}

StreetPlace parsePlace(const Row& row) {
    return {.number = row.integer(1), .current = parseStreetFeast(row[2]), .replaced = parseStreetFeast(row[3])};
}

// Reads three neighbouring columns, so first = 5 takes 5, 6 and 7. Figure and office level fall
// back to 1.
playerFigure::Look lookAt(const Row& row, int first) {
    return {
        .figureID = row.integer(first, 1), .officeLV = row.integer(first + 1, 1), .honorID = row.integer(first + 2)};
}

FeastInfo parseFeastInfo(const Row& row) {
    return {.hostName = row.text(1),
            .type = wholeNumber(row[2]),
            .hostID = row.amount(3),
            .openTime = row.amount(4),
            .look = lookAt(row, 5)};
}

Guest parseGuest(const Row& row) {
    return {.name = row.text(1),
            .seat = row.integer(2),
            .userID = row.amount(3),
            .joinType = wholeNumber(row[4]),
            .look = lookAt(row, 5)};
}

AbsentGuest parseAbsentGuest(const Row& row) {
    return {.name = row.text(1), .joinType = wholeNumber(row[2])};
}

ExchangeSlot parseSlot(const Row& row) {
    return {.slot = row.integer(1),
            .exchangeID = row.integer(2),
            .discount = row.number(3, 10),
            .isBought = row.integer(4) == 1};
}

PastFeast parsePastFeast(const Row& row) {
    return {.holdTime = row.text(1),
            .type = wholeNumber(row[2]),
            .guests = row.integer(3),
            .score = row.amount(4),
            .disrupters = row.integer(5)};
}

Enemy parseEnemy(const Row& row) {
    return {.userID = row.amount(1),
            .name = row.text(2),
            .disruption = parseAwards(row.list(3)),
            .time = row.amount(4),
            .feastType = wholeNumber(row[5]),
            .openTime = row.amount(6)};
}

std::vector<std::string> texts(const Json& list) {
    std::vector<std::string> result;
    for (const Json& value : list.elements()) result.push_back(value.asText());
    return result;
}

Amount userID() {
    return userModel().data.userID;
}

}  // namespace

int wholeNumber(const Json& value, int fallback) {
    const std::optional<double> number = value.toNumber();
    // NaN fails the floor comparison and infinity fails the limit, so the cast below only sees
    // values that fit an int. 3.0 gives 3, while 2.5 gives the fallback.
    if (!number || std::floor(*number) != *number || std::abs(*number) > 1e9) return fallback;
    return static_cast<int>(*number);
}

bool FeastViewModel::getIsOpen() const {
    return userModel().data.officeLV >= lowestOffice;
}

void FeastViewModel::reqEnter(Action done) {
    request(
        {.cmd = "190100"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void FeastViewModel::mappingEnter(const Json& reply) {
    const Row& info = reply["info"];
    data_.joinFeastInfo = {.joinNumList = info[1].isArray() ? info.integers(1) : std::vector<int>{},
                           .isOpenFeast = info.integer(2),
                           .openFeastTime = info.amount(3),
                           .visitIsRed = info.integer(4),
                           .isHaveEnemyFeast = info.integer(5)};
    // visitsLeft and reqJoinFeast index entries 0 and 1 without a check, so the list must hold two
    // whatever the reply brought; a short one is filled up with zeros.
    data_.joinFeastInfo.joinNumList.resize(2);
    data_.feastList = reply.each("list", parsePlace);
}

// Shared by the three shop requests, so entering, refreshing and buying leave the same state
// behind.
void FeastViewModel::mappingExchange(const Json& reply) {
    const Row& info = reply["info"];
    data_.exchangeInfo = {.surTotal = info.number(1),
                          .refreshInfo = info[3].isArray() ? info.amounts(3) : std::vector<Amount>{},
                          .exchangeRefNumInfo = info[4].isArray() ? info.amounts(4) : std::vector<Amount>{}};
    // Fixed lengths again: missing numbers become 0 and surplus ones are dropped.
    data_.exchangeInfo.refreshInfo.resize(2);
    data_.exchangeInfo.exchangeRefNumInfo.resize(3);
    // The reply's gold is a new total, not a difference; the present gold is handed in as the
    // fallback.
    userModel().data.gold = info.count(2, userModel().data.gold);
    data_.exchangeList = reply.each("list", parseSlot);
}

void FeastViewModel::reqIntoExchange(Action done) {
    request(
        {.cmd = "190101"}, [this](const Json& reply) { mappingExchange(reply); }, done);
}

void FeastViewModel::reqRefExchange(int iType, Action done) {
    request(
        {.cmd = "190102", .data = {{"iType", iType}}}, [this](const Json& reply) { mappingExchange(reply); }, done);
}

// The reward returned by receive is what done is given. The mapping comes first because it
// overwrites the gold, and the award is then applied to that state.
void FeastViewModel::reqExchange(int exchangeID, int exchangeIndex, Callback<void(const Awards&)> done) {
    const auto receive = [this](const Json& reply) {
        mappingExchange(reply);
        const Awards reward = parseAwards(reply.list("reward"));
        userModel().award(reward);
        return reward;
    };
    request({.cmd = "190103", .data = {{"exchangeIndex", exchangeIndex}, {"exchangeID", exchangeID}}}, receive, done);
}

void FeastViewModel::reqVisitMessage(Action done) {
    request(
        {.cmd = "190104"},
        [this](const Json& reply) {
            data_.myFeastListInfo = reply.each("my", parsePastFeast);
            data_.myEnemyListInfo = reply.each("enemy", parseEnemy);
        },
        done);
}

void FeastViewModel::reqInquire(const std::string& number, Action done) {
    const auto receive = [this, number](const Json& reply) {
        const Row& info = reply["info"];
        data_.inquireInfo.userID = number;
        // Cleared before the row is looked at, so an empty reply leaves no feast rather than the
        // one found by an earlier lookup. The number is stored either way.
        data_.inquireInfo.info.reset();
        if (info.size() > 0) {
            data_.inquireInfo.info = InquiredFeast{.hostName = info.text(1),
                                                   .type = wholeNumber(info[2]),
                                                   .seatsTaken = info.integer(3),
                                                   .openTime = info.amount(4)};
        }
    };
    request({.cmd = "190105", .data = {{"userID", number}}}, receive, done);
}

// The cost is taken off in the reply's handler and not on sending. The handler captures a copy of
// the opening, since the caller's object may be gone by the time the reply arrives.
void FeastViewModel::reqOpenFeast(const OpenRequest& opening, Action done) {
    const auto receive = [this, opening](const Json& reply) {
        userModel().data.gold -= opening.costGold;
        userModel().reduce(opening.costProp);
        data_.feastInfo = parseFeastInfo(reply["info"]);
        data_.tNotice.clear();
        data_.leave.clear();
        // A first entry other than 1 makes isResultDue false, so the result of an earlier feast is
        // not reported for the new one.
        data_.result = {0};
        data_.joinFeastInfo.isOpenFeast = 1;
        // Reads the feastInfo stored above, so it has to follow that assignment.
        data_.joinFeastInfo.openFeastTime = data_.feastInfo.openTime;
    };
    request({.cmd = "190108", .data = {{"partyType", opening.feastType}, {"isOpen", opening.isOpen}}}, receive, done);
}

void FeastViewModel::reqIntoFeast(const Json& hostID, GameTime openTime, std::optional<int> deskID, Action done) {
    Json::Members fields{{"userID", hostID}, {"holdTime", openTime}};
    // The field is left out altogether when there is no place number, instead of being sent as
    // some default.
    if (deskID) fields.emplace("seatID", *deskID);
    request(
        {.cmd = "190106", .data = std::move(fields)},
        [this](const Json& reply) {
            data_.feastInfo = parseFeastInfo(reply["info"]);
            data_.tNotice = reply.each("notice", parseGuest);
            data_.feastList = reply.each("list", parsePlace);
        },
        done);
}

// Another guest may have taken the seat first, so the reply's guest list decides who sits there,
// and done learns it through isMine. If seat 3 was asked for and the list shows another userID on
// it, isMine is false: nothing is charged and nothing awarded here, but done still receives the
// awards as parsed.
void FeastViewModel::reqJoinFeast(const JoinRequest& request, Callback<void(bool, const Awards&)> done) {
    const auto receive = [this, request](const Json& reply) {
        const Row& info = reply["info"];
        data_.joinFeastInfo.joinNumList[1] = info.integer(3, data_.joinFeastInfo.joinNumList[1]);
        // Must come before getIsOccupy below, which searches this very list for the player in the
        // requested seat.
        data_.tNotice = reply.each("notice", parseGuest);
        const Awards awards = parseAwards(info.list(2));
        const bool isMine = !getIsOccupy(request.deskIndex);
        if (isMine) {
            userModel().reduce(request.consumeFormort);
            userModel().award(awards);
            // Comes last so that the reply's total, where there is one, overrides what reduce and
            // award did to the gold.
            userModel().data.gold = info.count(1, userModel().data.gold);
        }
        return std::tuple(isMine, awards);
    };
    // The parameter hides the method of the same name, hence the explicit this.
    this->request({.cmd = "190107",
                   .data = {{"joinType", request.iFoodType},
                            {"seatID", request.deskIndex},
                            {"userID", request.userID},
                            {"holdTime", request.holdTime}}},
                  receive, done);
}

void FeastViewModel::reqRankList(Action done) {
    request(
        {.cmd = "190109"},
        [this](const Json& reply) {
            data_.myRankInfo = texts(reply["rank"]);
            // Holds exactly two texts from here on; missing ones are empty.
            data_.myRankInfo.resize(2);
            data_.feastScoreRank = reply.each("partyScore", gUI::parseRankEntry);
        },
        done);
}

void FeastViewModel::reqGoMyFeast(Action done) {
    request(
        {.cmd = "190110"},
        [this](const Json& reply) {
            data_.feastInfo = parseFeastInfo(reply["info"]);
            data_.tNotice = reply.each("notice", parseGuest);
            data_.leave = reply.each("leave", parseAbsentGuest);
            // A result that is not an array becomes an empty list, which isResultDue reads as
            // nothing to show.
            data_.result = reply["result"].isArray() ? reply.integers("result") : std::vector<int>{};
            // With a result due the player's own feast has ended, so the state that mappingEnter
            // and reqOpenFeast set is taken back here.
            if (isResultDue()) {
                data_.joinFeastInfo.isOpenFeast = 0;
                data_.joinFeastInfo.openFeastTime = 0;
            }
        },
        done);
}

std::optional<FeastJoinRow> FeastViewModel::getFeastTotal(int joinType) const {
    const FeastJoinRow* row =
        serverData().table<FeastJoinRow>().findIf([joinType](const FeastJoinRow& r) { return r.joinType == joinType; });
    return row ? std::optional(*row) : std::nullopt;
}

bool FeastViewModel::getIsOccupy(int seat) const {
    return std::ranges::none_of(data_.tNotice,
                                [seat](const Guest& guest) { return guest.seat == seat && guest.userID == userID(); });
}

bool FeastViewModel::isCheck(std::string_view text) {
    return gFunc::isCheck(text);
}

const FeastBaseRow* FeastViewModel::getFeastConfig(int feastType) {
    return serverData().table<FeastBaseRow>().at(feastType);
}

// A slot that is not in the list counts as not yet bought, so the answer for it is true.
bool FeastViewModel::isChange(int slot) const {
    const auto found = std::ranges::find(data_.exchangeList, slot, &ExchangeSlot::slot);
    return found == data_.exchangeList.end() || !found->isBought;
}

std::optional<double> FeastViewModel::getDiscountValue(int slot) const {
    const auto found = std::ranges::find(data_.exchangeList, slot, &ExchangeSlot::slot);
    return found == data_.exchangeList.end() ? std::nullopt : std::optional(found->discount);
}

// Both maps are keyed by slot number and always get the same keys. A slot whose exchangeID has no
// row is left out of both, while a row with an empty list yields a default AwardTuple. Only the
// first entry of each list is used, so callers must look a slot up before relying on it.
FeastViewModel::ExchangeProps FeastViewModel::getExchangeProp() const {
    ExchangeProps props;
    const auto& table = serverData().table<FeastExchangeRow>();
    for (const ExchangeSlot& slot : data_.exchangeList) {
        const FeastExchangeRow* row =
            table.findIf([&](const FeastExchangeRow& r) { return r.exchangeID == slot.exchangeID; });
        if (!row) continue;
        props.items[slot.slot] = row->exchangeFormat.empty() ? AwardTuple{} : row->exchangeFormat.front();
        props.costs[slot.slot] = row->costFormat.empty() ? AwardTuple{} : row->costFormat.front();
    }
    return props;
}

std::string FeastViewModel::getFeastTypeName(int feastType) {
    const FeastBaseRow* row = serverData().table<FeastBaseRow>().findIf(
        [feastType](const FeastBaseRow& r) { return r.feastType == feastType; });
    return row ? row->name : "無";
}

Amount FeastViewModel::getFeastCalInfo() const {
    Amount score = 0;
    // A join type without a row adds 0. Scores of 10, 10 and -5 would sum to 15.
    for (const Guest& guest : data_.tNotice) score += scoreOfJoinType(guest.joinType);
    return score;
}

// Refuses the host as well as a player who already sits at the feast on show; it does not look at
// the visits left.
bool FeastViewModel::getIsCanJoin(Amount hostID) const {
    return hostID != userID() &&
           std::ranges::none_of(data_.tNotice, [](const Guest& guest) { return guest.userID == userID(); });
}

// Over means that the place is listed but its host name is empty. A number missing from the list
// counts as not over.
bool FeastViewModel::getIsFeastOver(int placeNumber) const {
    const auto found = std::ranges::find(data_.feastList, placeNumber, &StreetPlace::number);
    return found != data_.feastList.end() && found->current.hostName.empty();
}

int FeastViewModel::visitsLeft() const {
    // Counts from the server: their difference is taken wide, so that no pair of them overflows.
    const std::int64_t left = std::int64_t{data_.joinFeastInfo.joinNumList[0]} - data_.joinFeastInfo.joinNumList[1];
    return static_cast<int>(
        std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double exchangePrice(const AwardTuple& cost, double discount) {
    // The discount is in tenths: 21 points at 5 cost 21 * 5 / 10 = 10.5, and at 10 the full 21.
    return static_cast<double>(cost.amount) * discount / 10;
}

int discountBadge(double discount) {
    // 8 gives 8, while 8.5, 0 and 10 all give 10. The range is tested before the cast, which
    // therefore stays within 1 to 9.
    return discount == std::floor(discount) && discount >= 1 && discount < 10 ? static_cast<int>(discount) : 10;
}

std::string priceText(double price) {
    // The two fixed decimals guarantee a point, which stops the loop before it reaches the whole
    // part: "80.00" shrinks to "80." and then to "80", keeping its own zero, and "10.50" ends as
    // "10.5".
    std::string text = fmt::format("{:.2f}", price);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace tavorin::feast
