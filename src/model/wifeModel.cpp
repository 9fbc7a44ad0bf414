/*
 * Fills a wife's record from the tables and turns her skills into attribute bonuses for servants.
 * `setWifeID` must come before `initSkill`, which only sets levels on skills already listed.
 * `callSkill` adds without resetting, so changes go through `UserModel::initWifeAdd`, which clears
 * the bonuses and calls it for each unlocked wife.
 */
#include "model/wifeModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "data/clientData.h"
#include "engine/system/random.h"
#include "model/userModel.h"

namespace tavorin {

void WifeModel::setWifeID(int id) {
    wifeID = id;
    const WifeRow* row = serverData().row<WifeRow>(id);
    if (!row) return;

    name = row->name;
    favor = row->favor;
    charm = row->charm;
    unLock = row->unLock;
    info = row->info;
    sIdentity = row->sIdentity;
    place = row->place;
    // Refilling a record would otherwise list its skills twice.
    skill.clear();
    for (const WifeSkillRow& skillRow : row->skill) skill.push_back({skillRow});
}

void WifeModel::initSkill(const std::vector<IdAndLevel>& levels) {
    // A snapshot's pair names its skill by the favour that it works from or by its place in her list, as the server
    // encodes it: both are set, the favour first.
    for (const auto& [n, level] : levels) {
        // If two skills share a favour, the later one takes the level. With favours 10, 50 and
        // 100, both {50, 4} and {2, 4} raise the second skill to 4.
        const auto byFavour = std::ranges::find(skill | std::views::reverse, n, &WifeSkill::favor);
        if (byFavour != (skill | std::views::reverse).end()) byFavour->lv = level;
        if (n >= 1 && n <= std::ssize(skill)) skill[n - 1].lv = level;
    }
}

void WifeModel::setUnLock() {
    isLock = false;
    userModel().initWifeAdd();
}

ChildModel& WifeModel::addChild(ChildModel child) {
    // Read before the move below, after which `child` can no longer be relied on.
    const int id = child.childID;
    if (std::ranges::find(childs, id) == childs.end()) childs.push_back(id);
    return userModel().data.childs[id] = std::move(child);
}

void WifeModel::callSkill() const {
    for (const WifeSkill& entry : skill) {
        const WifeSkillEffect& effect = entry.effectFormat;
        ServantModel* servant = userModel().servant(effect.servantID);
        if (entry.favor > favor || !effect.isAttributeBonus || !servant) continue;

        ByAttribute<double>& bonus = effect.isPercentage ? servant->wifeBonusAdd : servant->wifeBonus;
        // At 2 per level, a level 5 skill adds 10 to each attribute it names, as points or as per
        // cent.
        for (const Attribute attribute : effect.attributes) bonus[attribute] += effect.amountPerLevel * entry.lv;
    }
}

std::string WifeModel::getWifeName(int wifeID) {
    const WifeModel* wife = userModel().wife(wifeID);
    return wife ? wife->name : "";
}

Amount WifeModel::getWifeExp(int wifeID) {
    const WifeModel* wife = userModel().wife(wifeID);
    return wife ? wife->exp : 0;
}

std::vector<std::string> WifeModel::getAllSpeackText(int wifeID) {
    const auto& lines = clientData().data().tDialogTexts;
    // The random key is drawn by the table's size, which counts on keys numbered without gaps.
    return valueOr(lines, lines.contains(wifeID) ? wifeID : rng().upTo(static_cast<int>(lines.size())));
}

std::string WifeModel::getSpaeckText(int wifeID) {
    const std::vector<std::string> lines = getAllSpeackText(wifeID);
    return lines.empty() ? "" : lines.front();
}

std::string WifeModel::getSoundName(int wifeID) {
    return fmt::format("wife{}", wifeID);
}

}  // namespace tavorin
