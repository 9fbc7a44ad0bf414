/*
 * Keeps how often each servant has struck and whether he is used at the moment, and ranks the
 * player's servants by it. `recordStrike` and `restore` change the entries; the status and both
 * orders read them through `entryOf`, so a servant without an entry counts as unused with no
 * strikes. `nextServantID` is the front of `getNotCombat`, which makes the next striker follow the
 * same order as the list.
 */
#include "gamelib/battle/strikeRoster.h"

#include <algorithm>

#include "model/userModel.h"

namespace tavorin {
namespace {

constexpr int mostStrikes = 2;

/// By `groupOf` and, within a group, by fight value, which is costly enough to work out only once.
std::vector<ServantModel*> sortedServants(StrikeOrder order, const std::function<int(int servantID)>& groupOf) {
    // The map sorts while it is filled: by group first, then by value. Negating turns 500 and 300
    // into -500 and -300, so the stronger comes first. Equal keys keep the order of insertion.
    std::multimap<std::pair<int, double>, ServantModel*> ranked;
    for (ServantModel* servant : userModel().getNotExileServants()) {
        const double value = servant->getFightValue();
        ranked.insert({{groupOf(servant->servantID), order == StrikeOrder::strongestFirst ? -value : value}, servant});
    }
    std::vector<ServantModel*> servants;
    for (const auto& [rank, servant] : ranked) servants.push_back(servant);
    return servants;
}

}  // namespace

StrikeRoster::StrikeRoster(const Json::Array& rows) {
    for (const Row& row : rows)
        entries_.push_back({.servantID = row.integer(1), .strikes = row.integer(2), .isUsed = row.flag(3)});
}

StrikeRoster::Entry StrikeRoster::entryOf(int servantID) const {
    const auto found = std::ranges::find(entries_, servantID, &Entry::servantID);
    return found == entries_.end() ? Entry{} : *found;
}

StrikeStatus StrikeRoster::getServantStatus(int servantID) const {
    const Entry entry = entryOf(servantID);
    // Tested before the flag, because a restore clears only `isUsed`: with 2 strikes a servant
    // stays exhausted even when restored.
    if (entry.strikes >= mostStrikes) return StrikeStatus::exhausted;
    return entry.isUsed ? StrikeStatus::restorable : StrikeStatus::free;
}

std::vector<ServantModel*> StrikeRoster::getServantOrder(StrikeOrder order) const {
    return sortedServants(order, [this](int servantID) {
        const Entry entry = entryOf(servantID);
        // A servant restored after one strike goes back to group 0, among those who have not
        // struck.
        return entry.isUsed ? entry.strikes : 0;
    });
}

std::vector<ServantModel*> StrikeRoster::getNotCombat(StrikeOrder order) const {
    std::vector<ServantModel*> servants = sortedServants(order, [](int) { return 0; });
    std::erase_if(servants, [this](const ServantModel* servant) { return entryOf(servant->servantID).isUsed; });
    return servants;
}

int StrikeRoster::nextServantID(StrikeOrder order) const {
    const std::vector<ServantModel*> servants = getNotCombat(order);
    return servants.empty() ? 0 : servants.front()->servantID;
}

void StrikeRoster::recordStrike(int servantID) {
    const auto found = std::ranges::find(entries_, servantID, &Entry::servantID);
    Entry& entry = found != entries_.end() ? *found : entries_.emplace_back(Entry{.servantID = servantID});
    // The count stops at 2, however often this is called.
    if (entry.strikes < mostStrikes) ++entry.strikes;
    entry.isUsed = true;
}

void StrikeRoster::restore(int servantID) {
    const auto found = std::ranges::find(entries_, servantID, &Entry::servantID);
    if (found != entries_.end()) found->isUsed = false;
}

}  // namespace tavorin
