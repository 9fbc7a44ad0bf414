/*
 * Runs the marriage requests and keeps what they return: news of weddings, received proposals and
 * the candidates for a proposal. Children themselves live in the user model, where replies update
 * them by id. Costs are checked before a request is sent but taken off in the handler of its
 * reply, so a request that gets no reply changes nothing locally. The static list functions read
 * the user model afresh at each call.
 */
#include "scene/home/marriage/marriageViewModel.h"

#include <fmt/format.h>

#include "data/tables/familyTables.h"
#include "gamelib/gReq.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::marriage {
namespace {

constexpr GameTime freeRefreshInterval = timelib::secondsPerHour;

MarriageOffer parseOffer(const Row& row) {
    MarriageOffer offer{.fatherName = row.text(2), .totalAttr = row.amount(7), .requestID = row.amount(9)};
    offer.child.nickName = row.text(4);
    offer.child.sex = Sex{row.integer(5)};
    offer.child.identityID = row.integer(6);
    offer.child.imageID = row.integer(8);
    // Set by hand, since this child is built from an offer's few columns and not by initData().
    offer.child.isAdult = true;
    return offer;
}

/// A row that is not this child's would wipe its record.
void refill(int childID, const Row& row) {
    // Lets the callers pass reply["child"] on without checking whether the reply really carries a
    // record for the child.
    ChildModel* child = userModel().child(childID);
    if (child && row.integer(1) == childID) child->initData(row);
}

// Does not check for a missing child, so it may be given just ids known to exist, such as those
// collected by getadultChildList().
Amount totalOf(int childID) {
    return userModel().child(childID)->getTotalAttr();
}

/// Tells the player what is short.
bool checkCost(const MarryCost& cost) {
    // On false the player has already been told, by the recharge prompt for gold or a toast naming
    // the item, so callers simply return.
    if (userModel().canAfford(cost.costFormat)) return true;
    if (cost.useType == UseType::gold) {
        gUI::gotoRecharge();
    } else {
        gUI::toast(userModel().getFormatName(cost.costFormat) + "數量不足！");
    }
    return false;
}

// Any result other than timedOut and taken gets the last text, so a success must be filtered out
// before the call.
std::string_view failureText(ConsentResult result) {
    if (result == ConsentResult::timedOut) return "聯姻請求已超時";
    return result == ConsentResult::taken ? "對方已與別人聯姻" : "對方已終止聯姻";
}

// Seconds left, negative once the span is over. With a start of 10000 and a span of 3600, a
// current time of 12000 gives 1600 and 14000 gives -400. The clamp keeps a negative or huge start
// from distorting the sum.
GameTime timeUntil(GameTime start, GameTime span) {
    return std::clamp<GameTime>(start, 0, std::numeric_limits<int>::max()) + span - timelib::getCurTime();
}

}  // namespace

// Tests a range, so it depends on the order of the enumerators: a status inserted between seeking
// and timedOut would count as pending too.
bool isPending(const ChildModel& child) {
    return child.status >= MarriageStatus::seeking && child.status <= MarriageStatus::timedOut;
}

bool isOutstanding(const ChildModel& child) {
    return child.status == MarriageStatus::seeking || child.status == MarriageStatus::proposing;
}

void MarriageViewModel::reqEnter(Action done) {
    const auto receive = [this](const Json& reply) { mappingEnter(reply); };
    // The children are requested first and the marriage data from that completion, because
    // mappingEnter() looks each child up and skips those it cannot find.
    gReq().reqChild({*this, [this, receive, done] { request({.cmd = "150200"}, receive, done); }}, {.keepAlive = this});
}

void MarriageViewModel::mappingEnter(const Json& reply) {
    tInformMarryChild.clear();
    for (const Row& news : reply.list("notice")) {
        ChildModel* child = userModel().child(news.integer(1));
        if (!child) continue;
        child->initFamily(news[2]);
        child->status = MarriageStatus::newlyMarried;
        tInformMarryChild.push_back(news.integer(1));
    }
    // Runs after the news, so a child named in both lists ends with the status given here, not
    // with newlyMarried.
    for (const Row& row : reply.list("child")) {
        if (ChildModel* child = userModel().child(row.integer(1))) child->status = MarriageStatus{row.integer(2)};
    }
    tMarryNum = {.openProposals = reply["info"].integer(1), .lifeInDays = reply["info"].integer(2)};
}

MarriageViewModel::AdultLists MarriageViewModel::getadultChildList() {
    AdultLists lists;
    // Walks the ids from 1 and stops at the first one missing, so it needs ids without gaps: with
    // 1, 2 and 4, child 4 would not be reached.
    for (int id = 1; const ChildModel* child = userModel().child(id); ++id) {
        if (child->isAdult) (child->getIsMarriage() ? lists.married : lists.unmarried).push_back(id);
    }
    std::ranges::stable_sort(lists.married, std::greater{},
                             [](int id) { return userModel().child(id)->family.marriageTime; });
    // Pending children come first, whatever their attributes, and each half runs from the highest
    // total down. A pending child with 300 stands before a free one with 900.
    std::ranges::stable_sort(lists.unmarried, std::greater{},
                             [](int id) { return std::pair(isPending(*userModel().child(id)), totalOf(id)); });
    return lists;
}

std::vector<int> MarriageViewModel::getNoMarry(SortOrder order, Sex sex, int identityID) {
    std::vector<int> ids = getadultChildList().unmarried;
    std::erase_if(ids, [&](int id) {
        const ChildModel& child = *userModel().child(id);
        return child.status != MarriageStatus::single || child.sex == sex || child.identityID != identityID;
    });
    // The children left all have the same status, so the pending half of the sort key is equal and
    // the list runs purely by falling total. Reversing it therefore gives a rising one.
    if (order == SortOrder::lowestFirst) std::ranges::reverse(ids);
    return ids;
}

std::string MarriageViewModel::getCostStr(int identityID) {
    const ChildIdentityRow* row = serverData().table<ChildIdentityRow>().find(identityID);
    if (!row) return {};
    // Shows the gold and the name of the first item alternative; further alternatives are left
    // out, and with none the part after the slash is empty.
    return fmt::format("{}/{}", row->marryGold,
                       row->marryFormat.empty() ? "" : userModel().getFormatName(row->marryFormat.front()));
}

std::vector<MarryCost> MarriageViewModel::getChildMarryCost(int childID) {
    const ChildModel* child = userModel().child(childID);
    const ChildIdentityRow* row = child ? child->getIdentityConfig() : nullptr;
    if (!row) return {};
    // Each entry is an alternative, not a part of one price: gold comes first, then one entry per
    // item. A row with two items gives three ways to pay. An unknown child or identity gives an
    // empty list.
    std::vector<MarryCost> costs{{UseType::gold, AwardTuple::of(PlayerValue::gold, row->marryGold)}};
    for (const AwardTuple& props : row->marryFormat) costs.push_back({UseType::props, props});
    return costs;
}

GameTime MarriageViewModel::timeToExpiry(const ChildModel& child) const {
    return timeUntil(child.requestTime, tMarryNum.lifeInDays * timelib::secondsPerDay);
}

GameTime MarriageViewModel::timeToFreeRefresh() const {
    return timeUntil(lookMarryChildInfo.downTime, freeRefreshInterval);
}

void MarriageViewModel::reqMarry(const Proposal& proposal, Action done) {
    // This refusal and an unaffordable cost both return without running `done`, so a caller must
    // not count on it to undo something it did beforehand.
    if (proposal.marryType == MarryType::onePlayer && proposal.goalUserID == userModel().data.userID) {
        gUI::toast("不能向自己提親！");
        return;
    }
    if (!checkCost(proposal.cost)) return;
    const auto receive = [proposal](const Json& reply) {
        userModel().reduce(proposal.cost.costFormat);
        refill(proposal.childID, reply["child"]);
    };
    request({.cmd = "150201",
             .data = {{"childID", proposal.childID},
                      {"useType", static_cast<int>(proposal.cost.useType)},
                      {"marryType", static_cast<int>(proposal.marryType)},
                      {"goalUserID", proposal.goalUserID}}},
            receive, done);
}

void MarriageViewModel::mappingCandidates(const Row& info) {
    // Replaces the whole list, so positions in an earlier one, such as Consent::index, no longer
    // apply.
    lookMarryChildInfo = {.downTime = info.amount(1), .sideInfo = info.each(2, parseOffer)};
}

void MarriageViewModel::reqLookMarryObject(int childID, Action done) {
    const auto receive = [this](const Json& reply) { mappingCandidates(reply["info"]); };
    request({.cmd = "150202", .data = {{"childID", childID}}}, receive, done);
}

void MarriageViewModel::reqRefreshMarryObject(int childID, Action done) {
    const auto receive = [this](const Json& reply) {
        userModel().reduce(AwardTuple::of(PlayerValue::gold, refreshGold));
        mappingCandidates(reply["info"]);
    };
    request({.cmd = "150203", .data = {{"childID", childID}}}, receive, done);
}

void MarriageViewModel::reqConsentMarry(const Consent& consent, const MarryCost& cost,
                                        Callback<void(ConsentResult)> done) {
    // Returns without running `done`, so the caller's dialog gets no result and can offer another
    // payment.
    if (!checkCost(cost)) return;
    const auto receive = [this, consent, cost](const Json& reply) {
        const ConsentResult result{reply["info"].integer(1)};
        // The child's record is updated for every result, while the awards and the cost apply just
        // to a wedding.
        refill(consent.childID, reply["child"]);
        if (result == ConsentResult::married) {
            userModel().award(parseAwards(reply["info"].list(2)));
            userModel().reduce(cost.costFormat);
        }
        auto& candidates = lookMarryChildInfo.sideInfo;
        // The index counts from 1, so 3 erases sideInfo[2]. A value outside the list, as for a
        // consent that did not come from the candidates, erases nothing. The candidate goes even
        // after a failure, having been answered either way.
        if (consent.index >= 1 && consent.index <= std::ssize(candidates))
            candidates.erase(candidates.begin() + consent.index - 1);
        return result;
    };
    // Takes the value returned by `receive`, and shows the reason for a failure before `done`
    // moves the screen on.
    const auto tell = [done](ConsentResult result) {
        if (result != ConsentResult::married) gUI::toast(failureText(result));
        done(result);
    };
    request({.cmd = "150204",
             .data = {{"childID", consent.childID},
                      {"requestID", consent.requestID},
                      {"useType", static_cast<int>(cost.useType)},
                      {"index", consent.index}}},
            receive, tell);
}

void MarriageViewModel::reqStopMarry(int childID, Callback<void(StopResult, const Awards&)> done) {
    const ChildModel* child = userModel().child(childID);
    if (!child) return;
    // The returned pair becomes the two arguments of `done`. What the server gives back is awarded
    // whatever the result says, so `done` may display it but must not award it again.
    const auto receive = [childID](const Json& reply) {
        const Awards returned = parseAwards(reply["info"].list(2));
        refill(childID, reply["child"]);
        userModel().award(returned);
        return std::tuple(StopResult{reply["info"].integer(1)}, returned);
    };
    request({.cmd = "150205", .data = {{"childID", childID}, {"requestID", child->requestID}}}, receive, done);
}

void MarriageViewModel::reqTurnDownMarry(Amount requestID, Action done) {
    const auto receive = [this, requestID](const Json&) {
        // The special id allProposals empties the list and sets the count to 0. Any other id
        // removes its own offer and lowers the count by one, from 4 to 3 for example.
        const bool isAll = requestID == allProposals;
        std::erase_if(tMarryInfo, [&](const MarriageOffer& offer) { return isAll || offer.requestID == requestID; });
        tMarryNum.openProposals = isAll ? 0 : tMarryNum.openProposals - 1;
    };
    request({.cmd = "150206", .data = {{"requestID", requestID}}}, receive, done);
}

void MarriageViewModel::reqLookMarry(Action done) {
    const auto receive = [this](const Json& reply) {
        tMarryInfo = reply.each("info", parseOffer);
        // Replaces the number received on entering with the length of the list just loaded, so
        // badge and list agree.
        tMarryNum.openProposals = std::ssize(tMarryInfo);
    };
    request({.cmd = "150207"}, receive, done);
}

}  // namespace tavorin::marriage
