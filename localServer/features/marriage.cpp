// The other side of every marriage is a child of a computer-made player.

#include <algorithm>
#include <array>

#include "base/awards.h"
#include "base/childRows.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/mailbox.h"
#include "base/players.h"
#include "base/redDots.h"

namespace tavorin::server {
namespace {

// Holds both ways: for the offers that the player receives, and for the player's own proposal to
// someone who is not among the computer-made players. `enter` sends it to the client too.
constexpr int proposalDays = 3;
constexpr Time answerDelay = 10 * minute;
/// A father this many office levels above the player turns a proposal down.
constexpr int snobbery = 4;
constexpr int candidateCount = 3;
constexpr Time candidatesLife = hour;
constexpr Amount refreshGold = 100;
constexpr int boy = 1;
constexpr int girl = 2;
constexpr int payInGold = 2;
constexpr int toOnePlayer = 2;
constexpr std::array boyNames = {"子安", "景行", "懷瑾", "明軒", "修遠", "文淵", "伯言", "雲帆", "敬之", "思齊"};
constexpr std::array girlNames = {"靜姝", "婉清", "若蘭", "采蘋", "疏影", "令儀", "語嫣", "晚晴", "如雪", "佩瑤"};

// The numbers go to the client as they are, so they must not be renumbered.
enum class ConsentResult { withdrawn = 1, timedOut = 3, married = 4 };
// Sent to the client by number as well. The numbers follow from the order here, from 0 for
// `unknown` to 4 for `timedOut`, so a new result belongs at the end.
enum class StopResult { unknown, withdrawn, alreadyMarried, refused, timedOut };

ChildStatus statusOf(const Json& child) {
    return ChildStatus{child.integer("status")};
}

void setStatus(Json& child, ChildStatus status) {
    child.set("status", static_cast<int>(status));
}

bool isFree(const Json& child) {
    return child.flag("isAdult") && statusOf(child) == ChildStatus::single;
}

// A refused or timed-out proposal is no longer outstanding, though the child is not free either
// until `stopProposal` has cleared it.
bool isOutstanding(const Json& child) {
    return statusOf(child) == ChildStatus::seeking || statusOf(child) == ChildStatus::proposing;
}

// Guards each way into a new marriage. A child that still carries a request, even a refused one,
// is turned away here, so the payment kept for that request is not overwritten by a second one.
Json& requireFreeChild(Call& call) {
    Json& child = requireChild(call, call.request.integer("childID"));
    require(isFree(child), "該子嗣當前無法聯姻");
    return child;
}

Row requestedChildRow(Call& call) {
    return fullChildRow(call, call.request.integer("childID"));
}

const Json& rankOf(const Call& call, const Json& child) {
    return call.row("childIdentity", child["identityID"]);
}

// Depends on the `useType` of the current request, not only on the child. A later request may name
// the other payment, which is why `propose` stores what was paid.
Awards costOf(const Call& call, const Json& child) {
    const Json& rank = rankOf(call, child);
    if (call.request.integer("useType") == payInGold)
        return {AwardTuple::of(PlayerValue::gold, rank.amount("marryGold"))};
    return {parseAward(rank["marryFormat"][1])};
}

// `wed` does not pay this. Whoever brings about the wedding has to: `enter` by mail,
// `stopProposal` and `consent` in their replies.
Awards rewardOf(const Call& call, const Json& child) {
    return parseAwards(rankOf(call, child).list("marryRewardFormat"));
}

// The list must not be empty, for then there would be no index to draw.
auto pick(Call& call, const auto& list) {
    return list[call.random(0, std::ssize(list) - 1)];
}

/// That father's child, of the other sex and the same exam rank.
Json drawOffer(Call& call, const Json& child, const Player& father) {
    const Json& rank = rankOf(call, child);
    // Each of the four attributes gets about a quarter of the rank's range of totals. A rank from
    // 0 to 400 gives a lowest of 100 / 4 + 1 = 26 and a highest of min(100, 52) = 52, so the total
    // lies between 104 and 208. The outer `max` keeps the range valid when a quarter of the rank's
    // maximum is below the lowest.
    const int lowest = std::max(rank.integer("min"), 100) / 4 + 1;
    const int highest = std::max(lowest, std::min(rank.integer("max") / 4, 2 * lowest));
    const int sex = child.integer("sex") == boy ? girl : boy;
    Json spouse = Json::object({{"childID", 1},
                                {"nickName", pick(call, sex == boy ? boyNames : girlNames)},
                                {"sex", sex},
                                {"identityID", child["identityID"]},
                                {"lv", child["lv"]}});
    for (const char* attribute : {"force", "brains", "political", "charm"}) {
        spouse.set(attribute, call.random(lowest, highest));
    }
    // Received offers, candidates and the player's own proposals all take their numbers from this
    // one counter, so within a role a number stands for one request only.
    return Json::object({{"requestID", increase(call.role, "lastRequestID")},
                         {"userID", father.userID},
                         {"father", father.nickName},
                         {"time", call.now},
                         {"child", spouse}});
}

Json drawOffer(Call& call, const Json& child) {
    return drawOffer(call, child, pick(call, computerPlayers(call.areaType)));
}

// One row format for received proposals and candidates. The attributes are sent as their total,
// not one by one.
Row offerRow(const Json& offer) {
    const Json& child = offer["child"];
    return Json::array({offer["userID"], offer["father"], child["childID"], child["nickName"], child["sex"],
                        child["identityID"], parseAttributes(child).total(), 1, offer["requestID"]});
}

// An offer exactly three days old still holds; it expires just after.
bool hasExpired(const Call& call, Time madeAt) {
    return call.now - proposalDays * day > madeAt;
}

// Only changes the child and counts the deed; cost and reward are left to the caller. The
// candidates go because a married child cannot use them, while the role's received proposals stay,
// since another child may still accept one.
void wed(Call& call, Json& child, const Json& offer) {
    child.set("spouse", offer["child"]);
    child.edit("spouse").set("marriageTime", call.now);
    child.set("requestName", offer["father"]);
    child.erase("candidates");
    setStatus(child, ChildStatus::married);
    countDeed(call, "marriage");
}

// Due from ten minutes after the request on. Nothing is settled by the clock itself: the answer is
// worked out when `enter` or `withdraw` next looks at the child.
bool isAnswerDue(const Call& call, const Json& child) {
    return isOutstanding(child) && call.now - answerDelay >= child.amount("requestTime");
}

/// Lets the other side answer the child's own proposal. Gives whether that has led to a wedding.
bool settleProposal(Call& call, Json& child) {
    if (!isAnswerDue(call, child)) return false;
    // An open search always succeeds once it is due, with a father drawn at random and no regard
    // to his office level.
    if (statusOf(child) == ChildStatus::seeking) {
        wed(call, child, drawOffer(call, child));
        return true;
    }
    const std::vector<Player> fathers = computerPlayers(call.areaType);
    const auto father = std::ranges::find(fathers, child.integer("requestUserID"), &Player::userID);
    // Nobody answers for a father who is not computer-made, so the child stays `proposing` until
    // the three days are over and then times out.
    if (father == fathers.end()) {
        if (hasExpired(call, child.amount("requestTime"))) setStatus(child, ChildStatus::timedOut);
    } else if (father->officeLV >= call.role.integer("officeLV") + snobbery) {
        // With the player at office level 6, a father of level 10 or more refuses and one of level
        // 9 agrees.
        setStatus(child, ChildStatus::refused);
    } else {
        wed(call, child, drawOffer(call, child, *father));
    }
    // True at most once for a proposal, because a married child is no longer outstanding and the
    // next call returns early. The callers rely on this to pay the reward once.
    return isMarried(child);
}

Json& receivedProposals(Call& call) {
    return call.role.edit("proposals");
}

void dropExpiredProposals(Call& call) {
    std::erase_if(receivedProposals(call).editElements(),
                  [&](const Json& offer) { return hasExpired(call, offer.amount("time")); });
}

/// One proposal for every free child.
void attractProposals(Call& call) {
    // Offers are kept for three days and new ones come each day, so the old ones are cleared first
    // and a child left free gathers several.
    dropExpiredProposals(call);
    for (const auto& [id, child] : call.role["children"].members()) {
        if (isFree(child)) receivedProposals(call).push(drawOffer(call, child));
    }
}

Json enter(Call& call) {
    Json notice = Json::array();
    Json statuses = Json::array();
    for (const int childID : idsOf(call.role["children"])) {
        Json& child = requireChild(call, childID);
        if (settleProposal(call, child)) {
            notice.push(Json::array({childID, spouseRow(child)}));
            // The client shows the reward of such news but does not add it.
            postMail(call, MailType::award, "聯姻賀禮", child.text("nickName") + "喜結良緣，親家送來賀禮一份。",
                     rewardOf(call, child));
        } else if (statusOf(child) == ChildStatus::refused || statusOf(child) == ChildStatus::timedOut) {
            // Reported again at each visit until `stopProposal` returns the payment and clears the
            // status.
            statuses.push(Json::array({childID, child["status"]}));
        }
    }
    dropExpiredProposals(call);
    return Json::object({{"notice", notice},
                         {"child", statuses},
                         {"info", Json::array({receivedProposals(call).size(), proposalDays})}});
}

Json propose(Call& call) {
    Json& child = requireFreeChild(call);
    setStatus(child, ChildStatus::seeking);
    if (call.request.integer("marryType") == toOnePlayer) {
        // The goal must be in the player's own kind of area and not the player. `proposing`
        // replaces the status set above only when these checks have passed.
        const std::optional<Player> goal = findPlayer(call, call.request.integer("goalUserID"));
        require(goal && goal->areaType == call.areaType, "玩家不存在");
        require(goal->userID != call.role.integer("userID"), "不能向自己提親");
        child.set("requestUserID", goal->userID);
        child.set("requestName", goal->nickName);
        setStatus(child, ChildStatus::proposing);
    }
    take(call, costOf(call, child));
    // Kept with the child so that `stopProposal` can return exactly this, whatever payment its own
    // request names.
    child.set("paid", toJson(costOf(call, child)));
    child.set("requestID", increase(call.role, "lastRequestID"));
    child.set("requestTime", call.now);
    return Json::object({{"child", requestedChildRow(call)}});
}

StopResult withdraw(Call& call, Json& child) {
    if (child.amount("requestID") != call.request.amount("requestID")) return StopResult::unknown;
    // A proposal that is already due gets its answer before it can be withdrawn, so stopping after
    // ten minutes may end in a wedding or a refusal. One stopped earlier is simply withdrawn. A
    // child that was married before this call ends as `unknown` and earns no second reward.
    if (settleProposal(call, child)) return StopResult::alreadyMarried;
    if (isOutstanding(child)) return StopResult::withdrawn;
    if (statusOf(child) == ChildStatus::refused) return StopResult::refused;
    return statusOf(child) == ChildStatus::timedOut ? StopResult::timedOut : StopResult::unknown;
}

Json stopProposal(Call& call) {
    Json& child = requireChild(call, call.request.integer("childID"));
    const StopResult result = withdraw(call, child);
    Awards returned;
    if (result == StopResult::alreadyMarried) {
        // The proposal was accepted, so the payment is spent and the wedding reward is given
        // instead.
        returned = rewardOf(call, child);
    } else if (result != StopResult::unknown) {
        // Withdrawn, refused and timed-out proposals all return the full payment, and the erased
        // keys let the child marry again. For `unknown` nothing changes and the list of awards
        // stays empty.
        returned = parseAwards(child.list("paid"));
        for (const char* key : {"status", "paid", "requestID", "requestTime", "requestUserID", "requestName"}) {
            child.erase(key);
        }
    }
    return Json::object(
        {{"info", Json::array({static_cast<int>(result), give(call, returned)})}, {"child", requestedChildRow(call)}});
}

void drawCandidates(Call& call, Json& child) {
    Json candidates = Json::array();
    for (int count = 0; count < candidateCount; ++count) candidates.push(drawOffer(call, child));
    child.set("candidates", candidates);
    child.set("candidatesTime", call.now);
}

Json candidatesReply(const Json& child) {
    return Json::object({{"info", Json::array({child["candidatesTime"], child.each("candidates", offerRow)})}});
}

Json lookAtCandidates(Call& call) {
    Json& child = requireFreeChild(call);
    // Candidates last an hour, so looking again within it shows the same three. `buyCandidates`
    // replaces them at once for gold and starts the hour anew.
    if (call.now - candidatesLife >= child.amount("candidatesTime")) drawCandidates(call, child);
    return candidatesReply(child);
}

Json buyCandidates(Call& call) {
    Json& child = requireFreeChild(call);
    take(call, AwardTuple::of(PlayerValue::gold, refreshGold));
    drawCandidates(call, child);
    return candidatesReply(child);
}

/// Takes the request's offer out of a list; null when it is not there.
Json takeOffer(const Call& call, Json& offers) {
    const Json* found = findRow(offers, "requestID", call.request["requestID"]);
    // Copied before the erasure, which would otherwise leave `found` pointing at a removed
    // element.
    const Json offer = found ? *found : Json();
    std::erase(offers.editElements(), offer);
    return offer;
}

Json consent(Call& call) {
    Json& child = requireFreeChild(call);
    // An `index` above 0 means one of this child's candidates, otherwise a received proposal.
    // Either way the offer is found by its `requestID`, and it leaves the list even if it turns
    // out to have expired.
    const Json offer =
        takeOffer(call, call.request.integer("index") > 0 ? child.edit("candidates") : receivedProposals(call));
    const auto reply = [&](ConsentResult result, const Json& awards = Json::array()) {
        return Json::object(
            {{"info", Json::array({static_cast<int>(result), awards})}, {"child", requestedChildRow(call)}});
    };
    if (offer.isNull()) return reply(ConsentResult::withdrawn);
    if (hasExpired(call, offer.amount("time"))) return reply(ConsentResult::timedOut);
    // Received proposals are kept by the role and not by the child they were drawn for, so the
    // player may pair one with any free child. Sex and rank are therefore compared here, before
    // anything is paid.
    require(offer["child"].integer("sex") != child.integer("sex") &&
                offer["child"].integer("identityID") == child.integer("identityID"),
            "雙方不符合聯姻條件");
    take(call, costOf(call, child));
    wed(call, child, offer);
    return reply(ConsentResult::married, give(call, rewardOf(call, child)));
}

Json turnDown(Call& call) {
    // A `requestID` of 0 turns down all proposals at once.
    if (call.request.amount("requestID") == 0) {
        call.role.erase("proposals");
    } else {
        takeOffer(call, receivedProposals(call));
    }
    return {};
}

Json listProposals(Call& call) {
    dropExpiredProposals(call);
    return Json::object({{"info", call.role.each("proposals", offerRow)}});
}

// Run twice so that a veteran starts with two proposals for each free child.
void startAsVeteran(Call& call) {
    attractProposals(call);
    attractProposals(call);
}

const Feature marriage({.commands = {{"150200", enter},
                                     {"150201", propose},
                                     {"150202", lookAtCandidates},
                                     {"150203", buyCandidates},
                                     {"150204", consent},
                                     {"150205", stopProposal},
                                     {"150206", turnDown},
                                     {"150207", listProposals}},
                        .veteran = startAsVeteran,
                        .newDay = attractProposals});

// Only looks whether an answer is due and settles nothing, so the dot shows before the outcome is
// known and `enter` then brings the news.
const RedDot news({RedSlot::marriage, [](Call& call) {
                       const auto isAnswered = [&](const auto& entry) { return isAnswerDue(call, entry.second); };
                       return call.role["proposals"].size() > 0 ||
                              std::ranges::any_of(call.role["children"].members(), isAnswered);
                   }});

}  // namespace
}  // namespace tavorin::server
