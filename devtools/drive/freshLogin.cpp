/*
 * Checks that what the client believes the player owns agrees with what a new login shows.
 * compareWithFreshLogin lists the possessions, restarts the client, logs in again, lists them once
 * more and throws a rig::Failure that names each difference.
 */
#include <fmt/ranges.h>

#include "data/runtimeData.h"
#include "drive/rounds.h"
#include "model/userModel.h"

namespace tavorin::drive {
namespace {

using Possessions = std::map<std::string, Amount>;

Possessions listPossessions() {
    const PlayerData& data = userModel().data;
    Possessions all{{"soldiers", data.soldier}, {"silver", data.money},    {"food", data.food}, {"gold", data.gold},
                    {"experience", data.exp},   {"office", data.officeLV}, {"VIP", data.vipLV}};
    // A prop used up is the same as one never had, whichever of the two a list keeps.
    for (const auto& [id, prop] : data.props) {
        if (prop.number != 0) all[fmt::format("prop {}", id)] = prop.number;
    }
    for (const auto& [id, servant] : data.servants) {
        all[fmt::format("level of servant {}", id)] = servant.isLock ? 0 : servant.lv;
        all[fmt::format("attributes of servant {}", id)] = servant.isLock ? 0 : servant.getTotalAttr();
    }
    // A locked wife is -1, so that unlocking one with a favour of 0 still shows as a change.
    for (const auto& [id, wife] : data.wives) all[fmt::format("favour of wife {}", id)] = wife.isLock ? -1 : wife.favor;
    return all;
}

}  // namespace

bool canLogInAgain(Player& player) {
    return player.rig().isRunning() && player.rig().hasLoggedIn() && runtimeData().isInGame;
}

void compareWithFreshLogin(Player& player) {
    if (!canLogInAgain(player)) throw rig::Failure("the client is not in the game, so a fresh login shows nothing");
    rig::Rig& rig = player.rig();
    // A copy by name, taken before the restart, as listPossessions reads the live user model.
    const Possessions before = listPossessions();
    rig.start();
    rig.logInAgain();
    const Possessions after = listPossessions();

    // Both ways: a reply that was dropped may have granted what the client did not hold at all.
    const auto shown = [](const Possessions& side, const std::string& what) {
        const auto found = side.find(what);
        return found == side.end() ? std::string("nothing") : fmt::format("{}", found->second);
    };
    Possessions everything = before;
    // insert keeps the entries already there; only the names matter here, since shown looks up
    // both sides. A prop 5 held 3 times before and missing after reads "prop 5 was 3 and is now
    // nothing".
    everything.insert(after.begin(), after.end());
    std::vector<std::string> differences;
    for (const auto& [what, amount] : everything) {
        if (shown(before, what) != shown(after, what))
            differences.push_back(
                fmt::format("{} was {} and is now {}", what, shown(before, what), shown(after, what)));
    }
    if (!differences.empty()) throw rig::Failure(fmt::format("after a fresh login, {}", fmt::join(differences, ", ")));
}

}  // namespace tavorin::drive
