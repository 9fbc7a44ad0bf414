// Minor children: their names, training, seats and examination.

#include <algorithm>

#include "base/attributes.h"
#include "base/awards.h"
#include "base/childRows.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/redDots.h"

namespace tavorin::server {
namespace {

constexpr int vitalityProp = 55;
constexpr int renameGold = 20;
constexpr int trainingExp = 10;
// Asked for by `trainAll` and `restoreAll`; the single commands work with any number of seats.
constexpr int oneKeySeats = 5;

// The cap is ten levels for each level of talent, so a child of talent 3 is grown at level 30.
bool isGrown(const Json& child) {
    return child.integer("lv") >= 10 * child.integer("talentLV");
}

// Gate for training, examination and vitality. Once `examine` has set isAdult, these commands
// refuse the child for good.
Json& requireMinor(Call& call, int childID) {
    Json& child = requireChild(call, childID);
    require(!child.flag("isAdult"), "孩子已經成年");
    return child;
}

enum class Vitality { some, none };

/// The ids of the named minors with a level to gain.
std::vector<int> pupilsWith(Call& call, Vitality vitality) {
    std::vector<int> ids = minorsOf(call.role);
    std::erase_if(ids, [&](int id) {
        Json& child = requireChild(call, id);
        const bool hasSome = vitalityOf(call, child).points() > 0;
        return child.text("nickName").empty() || isGrown(child) || hasSome != (vitality == Vitality::some);
    });
    return ids;
}

// Does not check the cap or take the experience; `trainOnce` does both.
void gainLevel(Call& call, Json& child) {
    const Amount favor = call.role["wives"][child.integer("mommy")].amount("favor");
    const Amount percent = 100 + vipRow(call).amount("childProperty");
    increase(child, "lv");
    for (const char* attribute : {"force", "brains", "political", "charm"}) {
        // The random part is drawn anew for each attribute, and the division comes last to lose
        // little in rounding. With talent 3, favor 27, a draw of 2 and a bonus of 10 percent: (9 +
        // 5 + 2) * 110 / 100 = 17.
        increase(child, attribute, (3 * child.amount("talentLV") + favor / 5 + call.random(0, 4)) * percent / 100);
    }
}

/// One training. Returns the miracle's multiple, or 0.
int trainOnce(Call& call, Json& child) {
    // Comes first, so that a child without vitality gains nothing.
    vitalityOf(call, child).spend(1, "培養次數不足");
    const int miracle = drawMiracle(call, Miracle::child);
    // Without a miracle the multiple is 0, which must still give the plain 10; a multiple of 3
    // gives 30.
    increase(child, "exp", trainingExp * std::max(miracle, 1));
    // One training can bring several levels, and what is left over counts towards the next. With
    // 40 points and needs of 15 and 20, the child gains two levels and keeps 5. Checking the cap
    // first avoids looking up a level beyond it.
    while (!isGrown(child)) {
        const Amount need = call.row("childExp", child.integer("lv") + 1).amount("exp");
        if (child.amount("exp") < need) break;
        increase(child, "exp", -need);
        gainLevel(call, child);
    }
    countDeed(call, "raiseChild");
    return miracle;
}

// The last field depends on the caller: `train` puts the miracle there, `trainAll` the child's id.
Row growthRow(Call& call, Json& child, int lastField) {
    const Stock vitality = vitalityOf(call, child);
    const Attributes own = parseAttributes(child);
    return Json::array({child["lv"], child.amount("exp"), own.force, own.brains, own.political, own.charm,
                        vitality.points(), vitality.since(), lastField});
}

Stock restoreVitality(Call& call, int childID) {
    Stock vitality = vitalityOf(call, requireMinor(call, childID));
    require(call.request.integer("propID") == vitalityProp, "該道具不能恢復活力");
    // A refill is allowed only at zero, which is why `restoreAll` picks its children with
    // `Vitality::none`.
    require(vitality.points() == 0, "活力尚未用完");
    take(call, AwardTuple::prop(vitalityProp));
    vitality.refill();
    return vitality;
}

Json goldReply(const Call& call) {
    return Json::object({{"info", Json::array({call.role.amount("gold")})}});
}

Json enter(Call& call) {
    Json rows = Json::array();
    for (const int id : idsOf(call.role["children"])) rows.push(fullChildRow(call, id));
    return Json::object({{"info", Json::array({call.role["childSeat"]})}, {"child", rows}});
}

Json name(Call& call) {
    // Counted in bytes, so ten Chinese characters of three bytes each fit and eleven do not.
    constexpr std::size_t mostBytes = 32;
    Json& child = requireChild(call, call.request.integer("childID"));
    const std::string nickName = call.request.text("nickName");
    require(!nickName.empty() && nickName.size() <= mostBytes, "名字不合法");
    // The child itself is among those compared, so giving it the name it already has is refused
    // before any gold is taken.
    for (const auto& [id, other] : call.role["children"].members()) {
        require(other.text("nickName") != nickName, "已有孩子叫這個名字！");
    }
    // The first name is free. The old name must be looked at before the new one is set, or naming
    // would always cost gold.
    if (!child.text("nickName").empty()) take(call, AwardTuple::of(PlayerValue::gold, renameGold));
    child.set("nickName", nickName);
    return goldReply(call);
}

Json train(Call& call) {
    Json& child = requireMinor(call, call.request.integer("childID"));
    require(!child.text("nickName").empty(), "請先為孩子賜名");
    require(!isGrown(child), "孩子已達等級上限");
    const int miracle = trainOnce(call, child);
    return Json::object({{"child", growthRow(call, child, miracle)}});
}

Json examine(Call& call) {
    Json& child = requireMinor(call, call.request.integer("childID"));
    require(isGrown(child), "孩子尚未達到等級上限");
    const Amount total = parseAttributes(child).total();
    const Json::Array& ranks = call.table("childIdentity").elements();
    // Both ends of a band belong to it, and the first match counts. If no band holds the total,
    // the child still comes of age, only without a new identityID.
    const auto rank = std::ranges::find_if(
        ranks, [total](const Json& row) { return row.amount("min") <= total && total <= row.amount("max"); });
    if (rank != ranks.end()) child.set("identityID", (*rank)["identityID"]);
    child.set("isAdult", 1);
    call.role.set("isHadAdultChild", 1);
    return {};
}

Json buySeat(Call& call) {
    const Json& price = call.table("childSeat")[increase(call.role, "childSeat")];
    require(!price.isNull(), "席位已達上限");
    take(call, AwardTuple::of(PlayerValue::gold, price.asAmount()));
    return goldReply(call);
}

Json restore(Call& call) {
    return Json::object({{"child", restoreVitality(call, call.request.integer("childID")).toJson()}});
}

Json trainAll(Call& call) {
    require(call.role.integer("childSeat") >= oneKeySeats, "席位達5個解鎖一鍵培養");
    Json rows = Json::array();
    Json miracles = Json::array();
    for (const int id : pupilsWith(call, Vitality::some)) {
        Json& child = requireChild(call, id);
        // Vitality is read anew on each pass, because `trainOnce` spends a point of it.
        while (!isGrown(child) && vitalityOf(call, child).points() > 0) {
            // Trainings without a miracle are not listed, so this list can be shorter than the
            // number of trainings.
            if (const int miracle = trainOnce(call, child)) miracles.push(miracle);
        }
        rows.push(growthRow(call, child, id));
    }
    require(rows.size() > 0, "無可培養子嗣");
    return Json::object({{"child", rows}, {"miracle", miracles}});
}

Json restoreAll(Call& call) {
    require(call.role.integer("childSeat") >= oneKeySeats, "席位達5個解鎖一鍵培養");
    Json rows = Json::array();
    for (const int id : pupilsWith(call, Vitality::none)) {
        // Takes one prop for each child, and the request must name the prop here too, as for a
        // single child.
        const Stock vitality = restoreVitality(call, id);
        rows.push(Json::array({id, vitality.points(), vitality.since()}));
    }
    require(rows.size() > 0, "無需恢復活力");
    return Json::object({{"child", rows}, {"props", Json::array({propCount(call.role, vitalityProp)})}});
}

Json seatPrices(const TableSetup&) {
    return Json::array({0, 0, 100, 200, 300, 500, 800, 1200, 1600, 2000});
}

const Feature children({.commands = {{"150100", enter},
                                     {"150101", name},
                                     {"150102", train},
                                     {"150103", examine},
                                     {"150104", buySeat},
                                     {"150105", restore},
                                     {"150106", trainAll},
                                     {"150107", restoreAll}},
                        .tables = {{"childSeat", seatPrices}},
                        .newRole = [](Call& call) { call.role.set("childSeat", 2); },
                        .veteran = [](Call& call) { call.role.set("childSeat", 4); }});

// Shares its filter with `trainAll` but not the demand for five seats, so the dot also shows for
// children who can only be trained singly.
const RedDot canTrain({RedSlot::children, [](Call& call) { return !pupilsWith(call, Vitality::some).empty(); }});

}  // namespace
}  // namespace tavorin::server
