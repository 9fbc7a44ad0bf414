#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/routeData.h"
#include "gamelib/viewModel.h"

namespace tavorin::login {

/// An area's own state, or else that of the whole route.
AreaState effectiveState(const AreaEntry& area);

/// The areas of the server list, and the requests that bring a role into the game.
class RouteViewModel final : public ViewModel {
public:
    static constexpr int pageNum = 10;  ///< Areas to a page.

    struct LastLogin {
        std::string name = "無";
        AreaState state = AreaState::unknown;
        std::optional<int> areaType;
    };

    struct Registration {
        std::string nickName;
        int figureID = 0;
        Action onStart;  ///< Runs as soon as the server has accepted the role.
    };

    /// Runs in place of a request's `onDone` when the server's description of the role cannot be used.
    Action onBadSnapshot;

    /// Oldest first, and so is each page.
    std::vector<std::vector<AreaEntry>> getAreaListPages() const;
    LastLogin getLastLogin() const;
    /// The held area, else the route's default, else the newest. Nothing when the route lists none.
    const AreaEntry* getShownArea() const;
    /// Why the held area cannot be entered; nothing when it can.
    std::optional<std::string> getMaintenanceTips() const;

    /// Asks whether the account has a role in the held area. `onStart` runs just before `onHasRole`.
    void reqRole(Action onNoRole, Action onHasRole, Action onStart);
    // Both run `onDone` once the rule tables are loaded and the player's state is filled.
    void reqRoleReg(Registration role, Action onDone);
    void reqRoleLogin(Action onDone);
    /// Logs the role in again where it stands, to take over the server's view of it. Nothing is reported to the
    /// channel, as the player has not come in.
    void reqRoleRefresh(Action onDone);

private:
    enum class Arrival { created, returning, refreshed };

    void sendRoleLogin(Arrival arrival, Action onDone);

    void receiveRegistration(const Json& reply, const Registration& role, const Action& onDone);
    void enterRole(const Json& reply, Arrival arrival, Action onDone);

    std::optional<std::string> lastName_;  // The name of the last registration, if it was refused.
};

/// Takes over the server's view of the role in the game, then opens the screen that is shown again.
void catchUpWithServer();

}  // namespace tavorin::login
