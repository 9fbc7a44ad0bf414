/*
 * Holds the player's luck, stamina and relief settings for visits, and turns the server's replies
 * into results and rewards. Requests are checked locally first and refused with a toast; a reply
 * then updates both this model and the shared player data. The relief settings are kept in the
 * scene data until a visit carries them to the server. A bride won by a single visit is unlocked
 * later through takeBride, whereas visiting with all stamina unlocks her at once.
 */
#include "scene/map/find/findViewModel.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "data/clientData.h"
#include "data/tables/familyTables.h"
#include "engine/system/random.h"
#include "gamelib/celebrations.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::visits {
namespace {

constexpr Amount reliefStep = 20'000;
constexpr int luckPerVisit = 2;
constexpr int luckPerRelief = 2;
// Marks a relief setting in the scene data that has no unsent choice.
constexpr int unchanged = -1;
/// For a result that no row of `findType` places.
constexpr int fallbackPlace = 1;
constexpr std::array greetings = {"客氣地對你點了點頭", "回頭對你微微一笑", "對你產生了好感", "欣然地過來跟你攀談起來",
                                  "含情脈脈地看著你"};
constexpr int warmestGreeting = greetings.size();

gFunc::RegeneratingCount parseStock(const Row& row) {
    return {.count = row.integer(1), .lastTime = row.integer(2)};
}

// Reads one result: a wife with her willingness, or a gain or loss with its awards. Other types
// give a default result, which callers can handle like the rest.
FindResult parseResult(const Row& row) {
    const FindType fType{row.integer(1)};
    if (fType == FindType::wife) return {.fType = fType, .wifeID = row[2].integer(1), .isWilling = row[2].flag(2)};
    if (fType != FindType::gain && fType != FindType::loss) return {};
    FindResult result{.fType = fType, .award = parseAwards(row.list(2))};
    // Amounts are kept at 0 or above, and the type alone says which way they count.
    for (AwardTuple& tuple : result.award) tuple.amount = std::max<Amount>(tuple.amount, 0);
    return result;
}

void raiseFavor(int wifeID) {
    userModel().award(AwardTuple::of(wifeID, WifeAward::favor, 1));
}

/// The wife who is willing and not yet the player's, if the result has one.
WifeModel* brideOf(const FindResult& result) {
    WifeModel* wife = userModel().wife(result.wifeID);
    return result.isWilling && wife && wife->isLock ? wife : nullptr;
}

// Applies a meeting at once and tells what it led to. Order matters within a batch: a willing wife
// who turns up twice is married by the first result and gains favor from the second.
WifeEvent meetWife(const FindResult& result) {
    WifeModel* wife = userModel().wife(result.wifeID);
    if (!result.isWilling || !wife) return {WifeEvent::Kind::liking, result.wifeID};
    if (wife->isLock) {
        wife->setUnLock();
        return {WifeEvent::Kind::married, result.wifeID};
    }
    raiseFavor(result.wifeID);
    return {WifeEvent::Kind::favor, result.wifeID};
}

/// Toasts the reason, and gives false.
bool refuse(std::string_view reason) {
    gUI::toast(reason);
    return false;
}

}  // namespace

bool isOwnWife(int wifeID) {
    const WifeModel* wife = userModel().wife(wifeID);
    return wife && !wife->isLock;
}

bool FindViewModel::getIsOpen() const {
    return userModel().data.officeLV >= userModel().data.findOpenOfficeLV;
}

void FindViewModel::reqEnter(Action done) {
    request(
        {.cmd = "160100"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void FindViewModel::mappingEnter(const Json& reply) {
    mappintBaseInfo(reply["info"]);
    // Cleared first, so that a wife absent from the reply does not keep an old level.
    findWife_.clear();
    for (const Row& row : reply.list("wives"))
        findWife_[row.integer(1)] = std::clamp(row.integer(2), 0, warmestGreeting);
}

// Takes over the state block of a reply; an empty block changes nothing. Food and money keep their
// present value if the reply leaves them out.
void FindViewModel::mappintBaseInfo(const Row& info) {
    if (info.size() == 0) return;
    luck = parseStock(info[1]);
    power = parseStock(info[2]);
    dTimes = info[3].integer(1);
    lTimes = info[3].integer(2);
    PlayerData& player = userModel().data;
    player.food = info[4].count(1, player.food);
    player.money = info[4].count(2, player.money);
    // A choice the server has not been sent yet wins over the reply, which would otherwise undo
    // what the player has just set.
    const FindData& unsent = userModel().sceneData.findData;
    autoLuck = unsent.autoLuck != unchanged ? unsent.autoLuck : info[5].integer(1, autoLuck);
    autoType = AutoType{unsent.autoType != unchanged ? unsent.autoType : info[5].integer(2)};
}

// Brings both stocks up to the present from their count and last time. Stamina's ceiling comes
// from the player, while luck's is fixed.
void FindViewModel::recover() {
    luck = gFunc::calPoint(luck, fullLuck, luckCoolTime);
    power = gFunc::calPoint(power, userModel().getPhysicalMax(), physicsCoolTime);
}

// The price rises by one step with `dTimes`: 20,000 at 0 and 80,000 at 3. Widening to Amount comes
// before the sum.
Amount FindViewModel::getNeedValue() const {
    return reliefStep * (Amount{1} + dTimes);
}

std::optional<Amount> FindViewModel::getLuckGold() const {
    const auto& bands = serverData().table<FindLuckGoldRow>();
    if (bands.empty()) return std::nullopt;
    // Zero inside a band, otherwise the gap to its nearer end, so a count that falls between or
    // beyond the bands still gets a price. With bands 0–10 and 20–30, a count of 13 is 3 from the
    // first and 7 from the second. A tie goes to the earlier band.
    const auto distance = [count = Amount{std::max(luck.count, 0)}](const FindLuckGoldRow& band) {
        return std::max({band.min - count, count - band.max, Amount{0}});
    };
    return std::ranges::min_element(bands, {}, distance)->luckGold;
}

// Estimates what relief will cost while all stamina is spent. With luck 10, stamina 8 and
// `autoLuck` 4, the visits would leave 10 - 16 = -6, so 10 / 2 = 5 reliefs are needed. At `dTimes`
// 1 they cost 40,000 to 120,000, which the sum gives as 200,000 + 200,000 = 400,000.
double FindViewModel::getNeedValueOne() const {
    const double luckWithoutRelief = luck.count - std::max(power.count, 0) * double{luckPerVisit};
    const double reliefs = std::max(std::ceil((autoLuck - luckWithoutRelief) / luckPerRelief), 0.0);
    // Each costs a step more than the one before.
    return reliefs * getNeedValue() + reliefs * (reliefs - 1) / 2 * reliefStep;
}

// Without a VIP row there is no free turn; with `freeLuck` 3, the turn is free at `lTimes` 2 but
// not at 3.
bool FindViewModel::hasFreeTurn() const {
    const VipRow* vip = userModel().getVipConfig();
    return vip && vip->freeLuck > lTimes;
}

void FindViewModel::setAutoType(bool silverOn, bool foodOn) {
    using enum AutoType;
    autoType = silverOn ? (foodOn ? both : silver) : (foodOn ? food : none);
    // Also kept in the scene data, where mappintBaseInfo finds it until a visit has sent it.
    userModel().sceneData.findData.autoType = static_cast<int>(autoType);
}

void FindViewModel::setAutoLuck(int level) {
    userModel().sceneData.findData.autoLuck = autoLuck = level;
}

// Tells whether the chosen resources cover `cost`, and toasts if not. With `both`, one sufficient
// resource is enough, so it refuses when the two are lacking together. With `none` nothing is
// spent and the check passes.
bool FindViewModel::checkCanRelieve(double cost) const {
    const bool lacksSilver = userModel().data.money < cost;
    const bool lacksFood = userModel().data.food < cost;
    if (autoType == AutoType::silver && lacksSilver) return refuse("銀兩不足，無法賑災！");
    if (autoType == AutoType::food && lacksFood) return refuse("糧食不足，無法賑災！");
    if (autoType == AutoType::both && lacksSilver && lacksFood) return refuse("資源不足，無法賑災！");
    return true;
}

bool FindViewModel::checkCanLook() const {
    return luck.count < luckPerVisit ? refuse("運勢小于2，無法尋訪") : checkCanRelieve(getNeedValue());
}

// Sends a visit along with the relief settings, then hands the reply to `read`, whose return value
// goes on to `done`.
template <class Read, class Done>
void FindViewModel::sendVisit(std::string cmd, Read read, Done done) {
    request(
        {.cmd = std::move(cmd), .data = {{"autoType", static_cast<int>(autoType)}, {"autoLuck", autoLuck}}},
        [read = std::move(read)](const Json& reply) {
            // Cleared before `read` runs, because mappintBaseInfo is called in there and prefers a
            // kept choice to the reply's.
            userModel().sceneData.findData = {};
            return read(reply);
        },
        std::move(done));
}

// Makes one visit and applies its outcome. A wife already owned gains favor here, while a new
// bride stays locked so that her scene can play first.
void FindViewModel::reqReward(Callback<void(const FindResult&)> done) {
    if (!checkCanLook()) return;
    sendVisit(
        "160101",
        [this, done](const Json& reply) {
            FindResult result = parseResult(reply["reward"]);
            if (isOwnWife(result.wifeID)) raiseFavor(result.wifeID);
            if (result.fType == FindType::loss) {
                // award() adds, so a loss of 500 goes in as -500. The result passed to `done`
                // keeps the negative amounts.
                for (AwardTuple& tuple : result.award) tuple.amount = -tuple.amount;
            }
            userModel().award(result.award);
            // Comes after the award: the reply's food and money replace the locally counted ones,
            // and in the other order the award would be added on top of them.
            mappintBaseInfo(reply["info"]);
            if (!done) takeBride(result);  // The screen has gone, so no scene will end with her.
            return result;
        },
        done);
}

void FindViewModel::reqOneReward(Callback<void(const OneKeyOutcome&)> done) {
    // Each point of stamina is a visit that takes 2 luck, so 5 stamina needs 10. This is demanded
    // when relief is off; otherwise the cost of the reliefs is checked below.
    const Amount neededLuck = Amount{luckPerVisit} * power.count;
    if (autoType == AutoType::none && luck.count < neededLuck) {
        gUI::toast(fmt::format("運勢小于{}，無法一鍵尋訪", neededLuck));
        return;
    }
    if (!checkCanRelieve(getNeedValueOne())) return;
    sendVisit(
        "160104",
        [this](const Json& reply) {
            OneKeyOutcome outcome{.tResult = reply.each("reward", parseResult)};
            for (const FindResult& result : outcome.tResult) {
                if (result.fType == FindType::wife) outcome.tUnLockWife.push_back(meetWife(result));
                if (result.fType == FindType::gain) userModel().award(result.award);
                // Here a loss keeps its positive amounts and is taken off by reduce(), unlike in
                // reqReward.
                if (result.fType == FindType::loss) userModel().reduce(result.award);
            }
            mappintBaseInfo(reply["info"]);
            return outcome;
        },
        done);
}

// Sends one relief and gives `done` the luck it brought. A value the reply leaves out keeps what
// it was.
void FindViewModel::reqRelieve(PlayerValue reliefType, Callback<void(Amount)> done) {
    const auto receive = [this](const Json& reply) {
        PlayerData& player = userModel().data;
        player.money = reply["source"].count(1, player.money);
        player.food = reply["source"].count(2, player.food);
        player.gold = reply["source"].count(3, player.gold);
        const Row& info = reply["info"];
        // The exchange stores the new luck and returns the old, so going from 60 to 62 reports 2.
        const Amount luckBefore = std::exchange(luck.count, info[1].integer(1, luck.count));
        power.count = info[2].integer(1, power.count);
        dTimes = info[3].integer(1, dTimes);
        lTimes = info[3].integer(2, lTimes);
        return luck.count - luckBefore;
    };
    request({.cmd = "160103", .data = {{"reliefType", static_cast<int>(reliefType)}}}, receive, done);
}

void FindViewModel::reqProp(Action done) {
    if (userModel().getPropNumber(staminaPill) < 1) {
        gUI::toast("體力丹不足");
        return;
    }
    const auto receive = [this](const Json& reply) {
        // The pill is looked up again when the reply arrives, and skipped if it is not found.
        if (PropModel* pill = userModel().prop(staminaPill)) pill->number = reply["prop"].amount(1, pill->number);
        power.count = reply["info"][2].integer(1, power.count);
    };
    request({.cmd = "160102", .data = {{"propID", staminaPill}}}, receive, done);
}

// Chooses where a result takes place. Gains and losses pick a random row of their type, and a wife
// is looked up by her id in the row's `name`. With no match, or no rows at all, the fallback place
// is used with the wife's id.
FindEvent FindViewModel::getFindbuild(const FindResult& result) {
    const auto rows = valueOr(clientData().data().findType, static_cast<int>(result.fType));
    if (result.fType != FindType::wife && !rows.empty()) return rng().pick(rows);
    const auto hers = std::ranges::find(rows, result.wifeID, &FindEvent::name);
    return hers != rows.end() ? *hers : FindEvent{.place = fallbackPlace, .name = result.wifeID};
}

// Gives the greeting for the wife's level and raises that level on a new meeting, so one meeting
// should pass true once. An unknown wife starts at 0 and is lifted to 1; at 5 the level stays put.
// The clamp also keeps `level - 1` inside the list.
std::string FindViewModel::getChat(int wifeID, bool isNewMeeting) {
    int& level = findWife_[wifeID];
    level = std::clamp(level + (isNewMeeting ? 1 : 0), 1, warmestGreeting);
    return greetings[level - 1];
}

// The check for the animation has to precede takeBride, because once she is unlocked brideOf no
// longer finds her.
void FindViewModel::marryAnimation(const FindResult& result) {
    if (brideOf(result)) gUI::marryAnimations(result.wifeID);
    takeBride(result);
}

// Harmless to repeat: after the first call the wife is unlocked, and later calls change nothing.
void FindViewModel::takeBride(const FindResult& result) {
    if (WifeModel* bride = brideOf(result)) bride->setUnLock();
}

}  // namespace tavorin::visits
