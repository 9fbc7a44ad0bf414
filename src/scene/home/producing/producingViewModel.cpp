/*
 * Sends the collects and restores of the three items to the server and books what comes back. A
 * collect is first checked against the player's data; the reply then overwrites count and stamp,
 * the gain goes to the user model, and a Harvest is handed to the caller for display. Between
 * replies Item::recover counts the recovery on locally from the same two fields.
 */
#include "scene/home/producing/producingViewModel.h"

#include "data/serverData.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/toast.h"
#include "util/common.h"

namespace tavorin::producing {
namespace {

constexpr int producingMiracle = 1;
constexpr int mostWaves = 200;

double miracleMultiple() {
    // Without a row the multiple is 1, which leaves gain and waves as they are.
    const MiracleRow* miracle = serverData().row<MiracleRow>(producingMiracle);
    return miracle ? miracle->multiple : 1;
}

int toWaves(double count) {
    // Clamping before the cast keeps the value within int: 2.5 becomes 2, 0 or less becomes 1, and
    // 1000 becomes 200. The limit touches the number of waves, not the gain.
    return static_cast<int>(std::clamp<double>(count, 1, mostWaves));
}

/// Empty when nothing stands against a single collect.
std::string_view objectionTo(const Item& item) {
    const PlayerData& player = userModel().data;
    if (item.count <= 0) return "次數不足！";
    if (item.resource == PlayerValue::money) return player.money >= UserModel::resourceMax ? "銀兩已達上限！" : "";
    if (item.resource == PlayerValue::food) return player.food >= UserModel::resourceMax ? "糧食已達上限！" : "";
    // Money and food have returned by now, so the rest concerns soldiers, who need food to be
    // recruited.
    if (player.food <= 0) return "糧食不足！";
    return player.soldier >= UserModel::resourceMax ? "士兵已達上限！" : "";
}

// Recruiting 500 soldiers adds 500 soldiers and takes 500 food.
void bringIn(const Harvest& harvest) {
    userModel().award(AwardTuple::of(harvest.item->resource, harvest.gain));
    if (harvest.item->resource == PlayerValue::soldier)
        userModel().reduce(AwardTuple::of(PlayerValue::food, harvest.gain));
}

// The count stands at firstField and the stamp right after it, and a count below 0 is taken as 0.
// Single replies use fields 1 and 2, the one-key rows 4 and 5.
void mapEntry(Item& item, const Row& row, int firstField = 1) {
    item.count = std::max(row.integer(firstField), 0);
    item.stamp = row.amount(firstField + 1);
}

}  // namespace

std::int64_t Item::getProducingCool() const {
    // Falls to 0 or below once a collect is due: a stamp of 1000 with 600 of cooling leaves 150 at
    // time 1450.
    return stamp + userModel().getProducingCoolTime() - timelib::getCurTime();
}

bool Item::recover() {
    const bool isDue = count < maximum() && getProducingCool() <= 0;
    // Tested before the count rises. At the maximum the stamp keeps moving with the clock, so time
    // spent full does not count towards the next collect.
    if (isDue || count == maximum()) stamp = timelib::getCurTime();
    count += isDue;
    return isDue;
}

void ProducingViewModel::reqEnter(Action done) {
    request(
        {.cmd = "030200"},
        [this](const Json& reply) {
            for (Item& item : items) mapEntry(item, reply["info"][static_cast<int>(item.slot)]);
        },
        done);
}

void ProducingViewModel::reqProgress(Item& item, Callback<void(const Harvest&)> done) {
    // After a refusal nothing is sent and done is not called.
    if (const std::string_view objection = objectionTo(item); !objection.empty()) {
        gUI::toast(objection);
        return;
    }
    // Recruits cost as much food as they are many.
    const Amount amount =
        item.resource == PlayerValue::soldier ? std::min(item.yield(), userModel().data.food) : item.yield();
    // The amount is fixed when the request goes out, and the reply is booked with that figure even
    // if the player's yield has changed since.
    const auto receive = [&item, amount](const Json& reply) {
        mapEntry(item, reply["info"]);
        Harvest harvest{&item, amount};
        // For silver, a third field above 0 marks a miracle. With a yield of 1000 and a multiple
        // of 2, the gain is 2000 in 2 waves.
        if (item.resource == PlayerValue::money && reply["info"].integer(3) > 0) {
            harvest = {&item, common::getIntPart(amount * miracleMultiple()), toWaves(miracleMultiple()), 1};
        }
        bringIn(harvest);
        return harvest;
    };
    // The server is told the resource here, while reqEnter finds its entries by slot.
    request({.cmd = "030201", .data = {{"typeID", static_cast<int>(item.resource)}}}, receive, done);
}

void ProducingViewModel::reqOneKey(Callback<void(const std::vector<Harvest>&)> done) {
    // The names rest on the order in which items is declared.
    const auto& [silver, food, soldiers] = items;
    // One item that can be collected is enough to go on. If soldiers still have a count at this
    // point, food is what is lacking, which decides the toast.
    if (silver.count < 1 && food.count < 1 && (soldiers.count < 1 || userModel().data.food < 1)) {
        gUI::toast(soldiers.count < 1 ? "次數不足！" : "糧食不足！");
        return;
    }
    request(
        {.cmd = "030202"}, [this](const Json& reply) { return mapOneKey(reply); }, done);
}

std::vector<Harvest> ProducingViewModel::mapOneKey(const Json& reply) {
    std::vector<Harvest> harvests;
    for (Item& item : items) {
        for (const Row& row : reply.list("info")) {
            if (row.integer(1) != static_cast<int>(item.resource)) continue;
            // Read before mapEntry overwrites the count, as the difference tells how many collects
            // were used.
            const int before = item.count;
            mapEntry(item, row, 4);
            const int miracles = item.resource == PlayerValue::money ? std::ranges::count(row.integers(2), 1) : 0;
            // The server may have counted collects that have not come back here yet, so this can be 0 or less.
            const double waves = before - item.count + miracles * (miracleMultiple() - 1);
            // Going from 5 to 2 with one miracle of multiple 2 makes 3 + 1 = 4 waves. The gain is
            // taken from the row as it stands, without multiplying it here.
            bringIn(harvests.emplace_back(Harvest{&item, row.amount(3), toWaves(waves), miracles}));
        }
    }
    return harvests;
}

void ProducingViewModel::reqRestore(Item& item, int count, Action done) {
    gReq().reqUseProp({.propID = restorePropID, .num = count, .attach = static_cast<int>(item.resource)},
                      {*this, [&item, count, done] {
                           gUI::toast("恢復成功！");
                           // The sum is made as an Amount so that it cannot overflow int, then
                           // capped: 3 plus 10 with a maximum of 8 gives 8. The count is set
                           // before done, which redraws from it.
                           item.count = std::min<Amount>(Amount{item.count} + count, item.maximum());
                           done();
                       }});
}

}  // namespace tavorin::producing
