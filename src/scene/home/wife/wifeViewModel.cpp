/*
 * Sends the wives' requests to the server and keeps the player's models in step with the replies.
 * Each request pairs a receive step, which writes the reply into the models, with the caller's
 * done, which runs afterwards and gets what receive returned, if anything. Two things are held
 * here instead of in the user model: the energy, and the shares of the last one-key summons, which
 * wait for addWifeExp(). The static functions at the end work out lists, prices, texts and dots
 * from the models and change nothing.
 */
#include "scene/home/wife/wifeViewModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/serverData.h"
#include "engine/system/random.h"
#include "model/userModel.h"
#include "util/numlib.h"

namespace tavorin::wives {
namespace {

constexpr GameTime energyInterval = 1800;

/// By skill type.
struct WifeSkillExpRow {
    static constexpr std::string_view table = "wifeSkillExp";

    static WifeSkillExpRow parse(const Json& record) {
        WifeSkillExpRow row;
        // Keyed by the level to be reached, not the one left: the cost under 3 is what it takes to
        // go from 2 to 3.
        for (const auto& [level, cost] : keyedRecords(record)) row.expToReach[level] = cost->amount(2);
        return row;
    }

    std::map<Amount, Amount> expToReach;
};

/// The look that a child would have, should one be born.
int drawImageID() {
    return rng().upTo(5);
}

/// Stores the reply's new value, if it has one, and gives the gain.
double raise(Amount& value, const Json& newValue) {
    // The old value doubles as the fallback, so a reply without a new one changes nothing and
    // gives a gain of 0. From 100 to 130 the gain is 30.
    const Amount before = std::exchange(value, newValue.asAmount(value));
    return static_cast<double>(value) - static_cast<double>(before);
}

std::optional<Birth> takeNewborns(WifeModel& mother, const Json::Array& rows) {
    std::optional<Birth> birth;
    for (const Row& row : rows) {
        ChildModel child;
        child.initData(row);
        // With several children the ID and sex are those of the last, but the talent stays that of
        // the first: talents 2 and then 5 give 2. The child is read here before it is moved into
        // the mother.
        birth = {.childID = child.childID, .sex = child.sex, .talentLV = birth ? birth->talentLV : child.talentLV};
        mother.addChild(std::move(child));
    }
    return birth;
}

/// The rows of a favour and of a summons both have her experience third and the miracle fourth.
Encounter takeEncounter(int wifeID, const Row& outcome, const Json::Array& newborns) {
    Encounter encounter{.wifeID = wifeID, .isMiracle = outcome.number(4) > 0};
    // If the user model does not know the wife, the encounter carries only her ID and the miracle,
    // and the newborns are not stored.
    if (WifeModel* wife = userModel().wife(wifeID)) {
        encounter.exp = raise(wife->exp, outcome[3]);
        encounter.birth = takeNewborns(*wife, newborns);
    }
    return encounter;
}

SummonsShare parseShare(const Row& row) {
    const int wifeID = row.integer(1);
    // A row without experience falls back to her present total and so shows a gain of 0. The
    // miracles are the number of entries in the third field, not a number read from it.
    return {.wifeID = wifeID, .newExp = row.amount(2, WifeModel::getWifeExp(wifeID)), .miracles = row[3].size()};
}

}  // namespace

void WifeViewModel::reqEnter(Action done) {
    const auto receive = [this](const Json& reply) { mappingEnter(reply); };
    request({.cmd = "060100"}, receive, done);
}

void WifeViewModel::mappingEnter(const Json& enterData) {
    if (enterData["unLock"].isArray()) userModel().initUnlockWife(enterData.integers("unLock"));
    takeEnergy(enterData["energy"]);
    for (const Row& row : enterData.list("wivies")) {
        WifeModel* wife = userModel().wife(row.integer(1));
        // Wives that the user model does not know are skipped. For the others, a field that is
        // missing from the row keeps its old value.
        if (!wife) continue;
        wife->charm = row.amount(2, wife->charm);
        wife->place = row.integer(3, wife->place);
        wife->exp = row.amount(4, wife->exp);
    }
}

void WifeViewModel::takeEnergy(const Row& pair) {
    // Each half falls back on its own, so a reply with only a count leaves the time as it was.
    energy_ = {.count = pair.integer(1, energy_.count), .lastTime = pair.amount(2, energy_.lastTime)};
}

void WifeViewModel::reqSexualBeauty(int wifeID, Callback<void(const Encounter&)> done) {
    const auto receive = [wifeID](const Json& reply) {
        const Row& info = reply["info"];
        Encounter encounter = takeEncounter(wifeID, info, reply.list("child"));
        // Her experience is already raised by takeEncounter(). The favour is read here because
        // only this reply has it in the first field; a summons has the energy there.
        if (WifeModel* wife = userModel().wife(wifeID)) encounter.favor = raise(wife->favor, info[1]);
        userModel().data.gold = info.count(2, userModel().data.gold);
        // Called last, as in the other requests that change favour, charm or a skill's level, so
        // that it sees the new values.
        userModel().initWifeAdd();
        return encounter;
    };
    request({.cmd = "060101", .data = {{"wifeID", wifeID}, {"imageID", drawImageID()}}}, receive, done);
}

void WifeViewModel::reqGrantRewardBeauty(int wifeID, int propID, Callback<void(const RewardGain&)> done) {
    const auto receive = [wifeID, propID](const Json& reply) {
        const Row& info = reply["info"];
        RewardGain gain;
        if (WifeModel* wife = userModel().wife(wifeID)) {
            // The row holds favour, the props left and charm, in that order, so the second field
            // is read apart, below.
            gain = {.favor = raise(wife->favor, info[1]), .charm = raise(wife->charm, info[3])};
        }
        if (PropModel* prop = userModel().prop(propID)) prop->number = info.amount(2, prop->number);
        userModel().initWifeAdd();
        return gain;
    };
    request({.cmd = "060102", .data = {{"wifeID", wifeID}, {"propID", propID}}}, receive, done);
}

void WifeViewModel::reqRandomSubpoena(Callback<void(const Encounter&)> done) {
    const auto receive = [this](const Json& reply) {
        // Despite its key, this row holds more than the energy: the energy pair, the wife's ID,
        // her experience and the miracle. The ID comes from the reply because the request names no
        // wife.
        const Row& outcome = reply["energy"];
        takeEnergy(outcome[1]);
        return takeEncounter(outcome.integer(2), outcome, reply.list("child"));
    };
    request({.cmd = "060103", .data = {{"imageID", drawImageID()}}}, receive, done);
}

void WifeViewModel::reqRecoverEnergy(int propID, Action done) {
    const auto receive = [this, propID](const Json& reply) {
        // The prop is counted down here by one; only the energy is read from the reply.
        userModel().award(AwardTuple::prop(propID, -1));
        takeEnergy(reply["energy"]);
    };
    request({.cmd = "060104", .data = {{"propID", propID}}}, receive, done);
}

void WifeViewModel::reqUpSkill(int wifeID, int index, Amount needExp, Action done) {
    // Finds the skill by its index, counted from 1, both when sending and when the reply comes. A
    // pointer kept across the wait could dangle if the skills were reloaded meanwhile.
    const auto findSkill = [wifeID, index]() -> WifeSkill* {
        WifeModel* wife = userModel().wife(wifeID);
        return wife && index >= 1 && index <= std::ssize(wife->skill) ? &wife->skill[index - 1] : nullptr;
    };
    const auto receive = [findSkill, wifeID, needExp](const Json&) {
        WifeSkill* skill = findSkill();
        if (!skill) return;
        // The reply's content is not read: the price passed in is taken off and the level goes up
        // by one, so callers must pass the price of the very next level. The wife needs no check,
        // as findSkill() has just found her.
        userModel().wife(wifeID)->exp -= needExp;
        ++skill->lv;
        userModel().initWifeAdd();
    };
    // For an unknown wife or an index out of range nothing is sent, and done does not run.
    if (const WifeSkill* skill = findSkill()) {
        request({.cmd = "060105", .data = {{"wifeID", wifeID}, {"skillID", skill->skillID}}}, receive, done);
    }
}

void WifeViewModel::reqOnekeySubpoena(Action done) {
    const auto receive = [this, done](const Json& reply) {
        takeEnergy(reply["energy"]);
        // Replaces the shares of the summons before. They must be stored before done runs, since
        // the sheet that it opens reads them.
        expInfo_ = reply.each("exp", parseShare);
        if (!done) addWifeExp();  // The screen has gone, so no sheet will book it.
    };
    request({.cmd = "060106"}, receive, done);
}

void WifeViewModel::addWifeExp() {
    for (const SummonsShare& share : expInfo_) {
        // Stores totals instead of adding gains, so booking the same shares twice in a row does no
        // harm.
        if (WifeModel* wife = userModel().wife(share.wifeID)) wife->exp = share.newExp;
    }
}

gUI::Stock WifeViewModel::energy() {
    const int maximum = userModel().getEnergy();
    // Reading also updates: the count is brought up to date and written back, so the next call
    // starts from there. With a last time of 10000 the next point is given as due at 11800.
    energy_ = gFunc::calPoint(energy_, maximum, energyInterval);
    return {.points = energy_.count, .maximum = maximum, .nextPointAt = energy_.lastTime + energyInterval};
}

WifeLists WifeViewModel::getDeblockBeauty() {
    WifeLists lists;
    // Both lists keep the order of the user model's wives, and the row numbers from getIndex()
    // rest on that order.
    for (const auto& [wifeID, wife] : userModel().data.wives) (wife.isLock ? lists.unmet : lists.met).push_back(wifeID);
    return lists;
}

std::optional<int> WifeViewModel::getIndex(int wifeID) {
    const std::vector<int> met = getDeblockBeauty().met;
    const auto found = std::ranges::find(met, wifeID);
    // Counts from 1, like the rows of the list, so the first met wife gives 1. A wife who is not
    // met gives nothing.
    return found == met.end() ? std::nullopt : std::optional<int>(found - met.begin() + 1);
}

Amount WifeViewModel::getFavourCost(const WifeModel& wife) {
    constexpr Amount goldPerFavor = 10;
    constexpr Amount highestCost = 1000;
    // A favour of 37 costs 370, and from 100 on the cost stays at 1000. Clamping before the
    // multiplication also keeps a huge favour from overflowing.
    return std::clamp<Amount>(wife.favor, 0, highestCost / goldPerFavor) * goldPerFavor;
}

std::optional<Amount> WifeViewModel::getNeedExp(const WifeSkill& skill) {
    const auto* costs = serverData().table<WifeSkillExpRow>().find(skill.skillType);
    // A skill at level 4 looks up the cost of reaching 5. There is no price at the highest level,
    // nor when the table lacks the skill's type or the next level.
    const Amount* cost = costs && skill.lv < skill.maxLV ? lookUp(costs->expToReach, skill.lv + 1) : nullptr;
    return cost ? std::optional(*cost) : std::nullopt;
}

bool WifeViewModel::isAddSkillLv(const WifeModel& wife) {
    return std::ranges::any_of(wife.skill, [&](const WifeSkill& skill) {
        const std::optional<Amount> need = getNeedExp(skill);
        // The same conditions under which the skill dialog offers a button and raise() lets it
        // through. Keep them in step, or the dot will promise a raise that cannot be made.
        return need && *need <= wife.exp && skill.favor <= wife.favor;
    });
}

bool WifeViewModel::getAwardRed() {
    return std::ranges::any_of(grandRewardProps, [](int propID) { return userModel().getPropNumber(propID) > 0; });
}

std::string_view WifeViewModel::getAddArrt(int attributeCode) {
    constexpr std::array names = {"武力屬性",       "智力屬性",       "政治屬性",       "魅力屬性",
                                  "全部屬性",       "武力、智力屬性", "武力、政治屬性", "武力、魅力屬性",
                                  "智力、政治屬性", "智力、魅力屬性", "政治、魅力屬性"};
    // The code is the place in the list, counted from 1: 5 means all attributes and 6 the first of
    // the pairs. Reordering the names would change what the codes mean, and a code outside 1 to 11
    // gives an empty text.
    return attributeCode >= 1 && attributeCode <= std::ssize(names) ? names[attributeCode - 1] : "";
}

std::string WifeViewModel::getEffectText(const WifeSkillEffect& effect, double level) {
    if (!effect.isAttributeBonus) return "";
    // The bonus grows in proportion to the level: 1.5 per level gives 6 at level 4. The level is
    // passed apart from the skill, so that the dialog can also describe the next one.
    return fmt::format("{}{}增加{}{}", ServantModel::getName(effect.servantID), getAddArrt(effect.attributeCode),
                       numlib::text(effect.amountPerLevel * level), effect.isPercentage ? "%" : "");
}

std::string WifeViewModel::getWifeText(int wifeID) {
    const std::vector<std::string> lines = WifeModel::getAllSpeackText(wifeID);
    // A wife without lines gives an empty text, as there is nothing to pick from.
    return lines.empty() ? "" : rng().pick(lines);
}

}  // namespace tavorin::wives
