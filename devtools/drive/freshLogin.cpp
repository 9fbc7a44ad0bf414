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
    for (const auto& [id, prop] : data.props) all[fmt::format("prop {}", id)] = prop.number;
    for (const auto& [id, servant] : data.servants) {
        all[fmt::format("level of servant {}", id)] = servant.isLock ? 0 : servant.lv;
        all[fmt::format("attributes of servant {}", id)] = servant.isLock ? 0 : servant.getTotalAttr();
    }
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
    const Possessions before = listPossessions();
    rig.start();
    rig.logInAgain();
    Possessions after = listPossessions();

    std::vector<std::string> differences;
    for (const auto& [what, amount] : before) {
        if (after[what] != amount)
            differences.push_back(fmt::format("{} was {} and is now {}", what, amount, after[what]));
    }
    if (!differences.empty()) throw rig::Failure(fmt::format("after a fresh login, {}", fmt::join(differences, ", ")));
}

}  // namespace tavorin::drive
