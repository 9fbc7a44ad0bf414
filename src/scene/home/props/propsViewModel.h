#pragma once

#include "gamelib/gReq.h"
#include "gamelib/viewModel.h"
#include "model/propModel.h"
#include "scene/home/props/recipes.h"

namespace tavorin {
class ServantModel;
}

namespace tavorin::bag {

constexpr int renameCard = 25;
constexpr int disguiseMask = 86;

/// What the entry request answers is kept in the player's `sceneData`, and so asked for once a login.
class PropsViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    /// Uses a prop. The name, figure or steward's costume that it changes has changed when `done` runs.
    void reqUse(const Requests::UseProp& use, Callback<void(const Requests::PropUse&)> done);
    // Each refuses with a toast what the server would.
    void reqCompound(const Recipe& recipe, Action done);
    void reqEditDeclare(int propID, const std::string& text, Action done);
};

/// The seconds until a prop expires; negative when it has, or when none is held.
GameTime isPast(const PropModel& prop);
bool isWorn(const PropModel& prop);
std::string declarationOf(int propID);

/// The ids of the props of each tab, in display order.
std::vector<int> heldProps();
std::vector<int> clothes();

/// Whether the player has enough of a prop, and the switch, to be asked for a count.
bool isPlentiful(const PropModel& prop);
Amount mostAtOnce(const PropModel& prop);
bool isUsedOnServant(int propID);
bool bringsServant(int propID);
bool bringsOwnedServant(int propID);

/// The description of a prop or a player's value.
std::string itemExplain(const AwardTuple& item);
/// The servants at home, the most gifted first.
std::vector<ServantModel*> getUnLockServantsBySort();

/// How the awards of a use are shown.
enum class Presentation { none, floating, box, board };
Presentation getWindomType(const Awards& awards);

}  // namespace tavorin::bag
