/*
 * Keeps the exile's settings and its seats, and changes them through server requests. reqEnter()
 * has to come first, since it fills both, and the prices and checks read them. The other requests
 * update the seats and the player's data from the reply and pass `done` on to request().
 */
#include "scene/map/exile/exileViewModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/serverData.h"
#include "engine/system/random.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "util/common.h"

namespace tavorin::exile {
namespace {

constexpr std::size_t servantsToOpen = 30;

/// By seat id.
struct ExileSeatRow {
    static constexpr std::string_view table = "exileSeatConsumeConfig";
    static ExileSeatRow parse(const Json& record) { return {.gold = record.amount("gold")}; }

    Amount gold = 0;
};

// Fields are taken by position, starting at 1; position 0 is not read.
ExileConfig parseExileConfig(const Row& row) {
    return {.days = row.integer(1), .goldPerDay = row.amount(2), .leastServants = row.integer(3)};
}

}  // namespace

bool ExileViewModel::getIsOpen() const {
    // The exile opens at exactly 30 unlocked servants; 29 keep it closed.
    return userModel().getUnLockServant().size() >= servantsToOpen;
}

void ExileViewModel::reqEnter(Action done) {
    request(
        {.cmd = "040300"},
        [this](const Json& reply) {
            exileConfig_ = parseExileConfig(reply["exileConfig"]);
            tExileList_ = TimedSeats(reply.list("exileMessage"));
        },
        done);
}

void ExileViewModel::reqExileServant(int seatID, int servantID, Action done) {
    // With leastServants at 20, a player with 20 in service is refused and one with 21 may exile,
    // leaving 20. On a refusal `done` does not run.
    if (std::ssize(userModel().getNotExileServants()) <= exileConfig_.leastServants) {
        gUI::toast(fmt::format("門客數量需大于{}", exileConfig_.leastServants));
        return;
    }
    const auto receive = [=, this](const Json& reply) {
        userModel().initExileServant({servantID});
        // A reply without the array leaves the seats as they were.
        if (reply["exileMessage"].isArray()) tExileList_ = TimedSeats(reply.list("exileMessage"));
    };
    request({.cmd = "040301", .data = {{"seatID", seatID}, {"servantID", servantID}}}, receive, done);
}

void ExileViewModel::reqAddSeat(Action done) {
    request(
        {.cmd = "040302"},
        [this](const Json& reply) {
            tExileList_.addEmptySeat();
            userModel().data.gold = reply["info"].count(1, userModel().data.gold);
        },
        done);
}

void ExileViewModel::reqRecallServant(int seatID, Action done) {
    // The seat is copied before the request goes out, because set() overwrites the entry and the
    // servant's ID is still needed after it.
    const auto receive = [this, seat = tExileList_[seatID]](const Json& reply) {
        tExileList_.set({.seatID = seat.seatID, .endTime = seat.endTime});
        userModel().recallServant(seat.servantID);
        userModel().data.gold = reply.count("restGold", userModel().data.gold);
    };
    request({.cmd = "040303", .data = {{"seatID", seatID}}}, receive, done);
}

std::optional<Amount> ExileViewModel::getNextSeatPrice() const {
    // No row beyond the present number of seats means that no further seat is for sale.
    const ExileSeatRow* next = serverData().table<ExileSeatRow>().after(tExileList_.size());
    return next ? std::optional(next->gold) : std::nullopt;
}

Amount ExileViewModel::getRecallPrice(int seatID) const {
    // The cast comes before the division to keep the part of a day: 90000 seconds are 1.04 days
    // and count as 2, so 10 gold a day makes 20. No time left gives 0.
    const double days = std::ceil(static_cast<double>(tExileList_[seatID].remainingSeconds()) / timelib::secondsPerDay);
    return common::getIntPart(std::max(0.0, days * static_cast<double>(exileConfig_.goldPerDay)));
}

std::vector<ServantModel*> getServantOrderLiuF() {
    std::vector<ServantModel*> servants = userModel().getNotExileServants();
    // Servants of equal strength keep the order in which the user model lists them.
    std::ranges::stable_sort(servants, std::less(), &ServantModel::getTotalAttr);
    return servants;
}

std::string getServantText() {
    constexpr std::array lines = {"放我出去~",    "這是哪兒？",       "我們要去哪？", "嗚~肚子餓了…",
                                  "大人三思啊！", "你對我做了什么！", "救命啊~"};
    return rng().pick(lines);
}

}  // namespace tavorin::exile
