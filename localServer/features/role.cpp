/*
 * Tells an account whether it has a role, creates one, logs it in, and serves a few small requests
 * about guide steps, hints, the time and other players. Registration ends in the same logIn as an
 * ordinary login, so both replies carry the full snapshot, and registration adds a status to it.
 */
#include <algorithm>

#include "base/players.h"
#include "base/snapshot.h"
#include "features/allianceWorld.h"

namespace tavorin::server {
namespace {

Json queryRole(Call& call) {
    return Json::object({{"info", Json::array({call.role.isNull() ? 0 : 1, call.now})}});
}

Json logIn(Call& call) {
    require(!call.role.isNull(), "角色不存在");
    // The snapshot is taken before isFirstLogin is cleared, so it is built from the role as it
    // stood before this login.
    Json reply = roleSnapshot(call);
    reply.set("session", true);
    call.role.set("isFirstLogin", 0);
    return reply;
}

Json registerRole(Call& call) {
    // The client registers again when it gave up waiting for the first reply; it then gets the role that was made.
    if (call.role.isNull()) {
        const std::string nickName = call.request.text("nickName");
        const int figureID = call.request.integer("figureID");
        require(isOrdinaryFigure(figureID), "形象不存在");
        // A bad name is answered with status 0 and its reason instead of a failed request, and no
        // role is made.
        if (const auto fault = findNameFault(call, nickName))
            return Json::object({{"status", Json::array({0, *fault})}});
        createRole(call, Json::object({{"nickName", nickName}, {"figureID", figureID}}));
    }
    // logIn refuses a null role, so createRole must have filled call.role by now.
    Json reply = logIn(call);
    reply.set("status", Json::array({1, ""}));
    return reply;
}

Json saveGuideStep(Call& call) {
    // The step only moves forward: with 7 stored, a late request for 5 leaves 7.
    call.role.set("guideID", std::max(call.role.integer("guideID"), call.request.integer("guideID")));
    return {};
}

Json tellTime(Call& call) {
    return Json::object({{"dt", call.now}});
}

Json saveHint(Call& call) {
    const int hint = call.request.integer("sceneID");
    // Each hint is kept once, so repeating the request does not lengthen the list.
    if (std::ranges::count(call.role.integers("hints"), hint) == 0) call.role.edit("hints").push(hint);
    return {};
}

Json showPlayerCard(Call& call) {
    const auto player = findPlayer(call, call.request.integer("userID"));
    require(player.has_value(), "玩家不存在");
    const Attributes& attributes = player->attributes;
    // The alliances kept are the caller's area's; a player of another area is shown without one.
    const std::string allianceName =
        player->areaType == call.areaType ? alliance::allianceNameOf(call, player->userID) : "";
    return Json::object(
        {{"info", Json::array({player->userID, player->nickName, player->officeLV, player->vipLV, attributes.total(),
                               attributes.force, attributes.brains, attributes.political, attributes.charm, player->exp,
                               player->favor, player->map.pointID(), player->figureID, player->honorID, player->titles,
                               0, allianceName})}});
}

// The account commands deal with a null role themselves, while saveGuideStep and saveHint write to
// the role without testing for one.
const Feature role({
    .commands = {{"010103", saveGuideStep},
                 {"010104", tellTime},
                 {"010105", saveHint},
                 {"120102", showPlayerCard},
                 {"0005_CT", showPlayerCard}},
    .accountCommands = {{"010100", queryRole}, {"010101_N", registerRole}, {"010102", logIn}},
});

}  // namespace
}  // namespace tavorin::server
