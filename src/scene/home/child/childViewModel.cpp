/*
 * Sends the requests of the children's screen, writes their replies into the user model, and
 * answers questions about the minors. Each request with a reply handler changes the model there
 * and passes its result, if it has one, on to the caller's callback. The handlers find children by
 * id when the reply comes instead of holding on to them. The questions about training and
 * restoring go through getMinorList, which brings vitality up to date first, so asking them also
 * writes to the children.
 */
#include "scene/home/child/childViewModel.h"

#include <algorithm>

#include "data/serverData.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::children {
namespace {

/// By the seat's number.
struct ChildSeatRow {
    static constexpr std::string_view table = "childSeat";
    static ChildSeatRow parse(const Json& record) { return {record.asAmount()}; }

    Amount gold = 0;
};

// Named and below the highest level: the two conditions shared by training and restoring, which
// differ only in whether vitality is left.
bool isInSchool(const ChildModel& child) {
    return !child.nickName.empty() && !ChildViewModel::isGrown(child);
}

bool canTrain(const ChildModel* child) {
    return isInSchool(*child) && child->trainTimes > 0;
}

/// The pair stands at `first` of the row.
void takeVitality(ChildModel& child, const Row& row, int first) {
    // The count and its time belong together, because calTrainTime reckons from both; taking one
    // without the other would give a wrong recovery.
    child.trainTimes = row.integer(first, child.trainTimes);
    child.trainTime = row.amount(first + 1, child.trainTime);
}

void takeGrowth(ChildModel& child, const Row& row) {
    child.lv = row.integer(1, child.lv);
    child.exp = row.amount(2, child.exp);
    // Attributes start at field 3 and vitality at field 7, which leaves fields 3 to 6 for them.
    // One attribute more would read the vitality count as its value.
    for (int field = 3; const Attribute attribute : allAttributes)
        child[attribute] = row.amount(field++, child[attribute]);
    takeVitality(child, row, 7);
}

template <class Test>
std::optional<int> positionOfMinor(Test test) {
    // Kept in a local so that the found iterator stays valid. The position counts from 1, so the
    // third minor gives 3.
    const ChildViewModel::Minors minors = ChildViewModel::getMinorList();
    const auto found = std::ranges::find_if(minors, test);
    return found == minors.end() ? std::nullopt : std::optional<int>(found - minors.begin() + 1);
}

}  // namespace

void ChildViewModel::reqEnter(Action done) {
    gReq().reqChild(std::move(done), {.keepAlive = this});
}

void ChildViewModel::reqCultivate(const ChildModel& child, Callback<void(const Training&)> done) {
    if (child.trainTimes <= 0) {
        gUI::toast("培養次數不足！");
        return;
    }
    const auto receive = [childID = child.childID](const Json& reply) {
        if (ChildModel* trained = userModel().child(childID)) takeGrowth(*trained, reply["child"]);
        // In this reply field 9 tells of a miracle; in the rows of the one-key reply the same
        // field holds the child's id.
        return Training{.isMiracle = reply["child"].number(9) > 0};
    };
    request({.cmd = "150102", .data = {{"childID", child.childID}}}, receive, done);
}

void ChildViewModel::reqAdult(int childID, Action done) {
    const auto receive = [childID](const Json&) {
        // Once isAdult is set, getMinorList passes the child over, and views that hold an older
        // list must take it again.
        if (ChildModel* child = userModel().child(childID)) {
            child->isAdult = true;
            child->calIdentityID();
        }
        userModel().data.isHadAdultChild = true;
    };
    request({.cmd = "150103", .data = {{"childID", childID}, {"imageID", 1}}}, receive, done);
}

void ChildViewModel::reqExtension(Action done) {
    const auto receive = [](const Json& reply) {
        PlayerData& player = userModel().data;
        // Counts up from the clamped number of seats, not from the stored one.
        player.childSeat = getSeatCount() + 1;
        player.gold = reply["info"].count(1, player.gold);
    };
    request({.cmd = "150104"}, receive, done);
}

void ChildViewModel::reqRecoverVitality(int childID, int propID, Action done) {
    const auto receive = [childID, propID](const Json& reply) {
        // Here the vitality pair stands at fields 1 and 2. The used prop is taken off locally,
        // whereas reqOneRestore reads the remaining stock from its reply.
        if (ChildModel* child = userModel().child(childID)) takeVitality(*child, reply["child"], 1);
        userModel().reduce(AwardTuple::prop(propID));
    };
    request({.cmd = "150105", .data = {{"childID", childID}, {"propID", propID}}}, receive, done);
}

void ChildViewModel::reqOneKey(Callback<void(const Training&)> done) {
    if (!isCanTrain()) {
        gUI::toast("無可培養子嗣");
        return;
    }
    const auto receive = [](const Json& reply) {
        Training training{.isMiracle = !reply.list("miracle").empty()};
        for (const Row& row : reply.list("child")) {
            ChildModel* child = userModel().child(row.integer(9));
            if (!child) continue;
            if (!child->isAdult) {
                // Must come before takeGrowth, which overwrites the level and vitality compared
                // here. A child at level 4 whose row says 5 has risen; read afterwards, both would
                // be 5.
                training.summaries[child->childID] = {.hasRisen = row.integer(1) > child->lv,
                                                      .hasTrained = canTrain(child)};
            }
            takeGrowth(*child, row);
        }
        return training;
    };
    request({.cmd = "150106"}, receive, done);
}

void ChildViewModel::reqOneRestore(int propID, int needValue, Action done) {
    // Holding exactly the needed number is enough: 3 needed and 3 held goes through, 3 needed and
    // 2 held is refused.
    if (needValue > userModel().getPropNumber(propID)) {
        gUI::toast("道具不足！");
        return;
    }
    const auto receive = [propID](const Json& reply) {
        for (const Row& row : reply.list("child")) {
            // Field 1 is the child's id here, so the vitality pair starts at field 2.
            if (ChildModel* child = userModel().child(row.integer(1))) takeVitality(*child, row, 2);
        }
        if (PropModel* prop = userModel().prop(propID)) prop->number = reply["props"].amount(1, prop->number);
    };
    request({.cmd = "150107", .data = {{"propID", propID}}}, receive, done);
}

ChildViewModel::Minors ChildViewModel::getMinorList() {
    Minors minors;
    // The walk ends at the first id without a child, so ids have to run from 1 without a gap.
    // Adults are skipped but do not end it.
    for (int childID = 1; ChildModel* child = userModel().child(childID); ++childID) {
        if (child->isAdult) continue;
        calTrainTime(*child);
        minors.push_back(child);
    }
    return minors;
}

// Stores the new count together with its new time, so that the next call goes on from this result
// and does not count the same recovery twice.
void ChildViewModel::calTrainTime(ChildModel& child) {
    const gFunc::RegeneratingCount vitality =
        gFunc::calPoint({child.trainTimes, child.trainTime}, userModel().getVitalityMax(), vitalityCoolTime);
    child.trainTimes = vitality.count;
    child.trainTime = vitality.lastTime;
}

std::optional<int> ChildViewModel::getchildIdIndex(int childID) {
    return positionOfMinor([childID](const ChildModel* child) { return child->childID == childID; });
}

int ChildViewModel::getFirstCanTransIndex() {
    // Looser than canTrain: a named child with vitality counts even at its highest level.
    return positionOfMinor([](const ChildModel* child) { return !child->nickName.empty() && child->trainTimes > 0; })
        .value_or(1);
}

bool ChildViewModel::isCanTrain() {
    return std::ranges::any_of(getMinorList(), canTrain);
}

int ChildViewModel::getRestoreNeedValue() {
    // A child without a name or at its highest level is left out, since vitality alone would not
    // let it train.
    const auto isExhausted = [](const ChildModel* child) { return isInSchool(*child) && child->trainTimes <= 0; };
    return static_cast<int>(std::ranges::count_if(getMinorList(), isExhausted));
}

std::optional<Amount> ChildViewModel::getNextLevelExp(const ChildModel& child) {
    const ChildExpRow* next = serverData().table<ChildExpRow>().after(child.lv);
    return next ? std::optional(next->exp) : std::nullopt;
}

int ChildViewModel::getSeatCount() {
    // The stored number is held between 0 and the rows of the table: with five rows, a stored 7
    // counts as 5, and getNextSeatPrice then looks for a sixth row and finds none.
    return std::clamp(userModel().data.childSeat, 0, serverData().table<ChildSeatRow>().size());
}

std::optional<Amount> ChildViewModel::getNextSeatPrice() {
    const ChildSeatRow* next = serverData().table<ChildSeatRow>().at(getSeatCount() + 1);
    return next ? std::optional(next->gold) : std::nullopt;
}

}  // namespace tavorin::children
