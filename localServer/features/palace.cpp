/*
 * Lists the holders of gallery titles with their declarations, and pays the caller a salary once a
 * day. Both commands go through salaryOf, so the amount shown on entry is the amount a claim
 * gives. The deed count "salary" is the shared state: isSalaryDue reads it for the claim and for
 * the red dot, and claimSalary raises it.
 */
#include <algorithm>
#include <array>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/players.h"
#include "base/redDots.h"

namespace tavorin::server {
namespace {

// Also sent as "sort", so the order here is the order the client receives.
constexpr std::array galleryTitles = {192, 193, 194, 62, 63, 64, 65, 66, 270};
constexpr int firstSovereignTitle = 192;
constexpr Amount princeSalary = 200;
constexpr Amount sovereignSalary = 500;
constexpr std::array stockDeclarations = {"四海昇平，願與諸卿共之！", "居廟堂之高，則憂其民。", "",
                                          "十年寒窗無人問，一舉成名天下知。"};

std::string declarationOf(const Call& call, const Player& holder, int titleID) {
    for (const auto& [account, role] : call.area["roles"].members()) {
        if (role.integer("userID") == holder.userID) return role["declarations"].text(titleID);
    }
    // Reached when no role of the area has the holder's userID. The title picks the line: 65 % 4 =
    // 1 gives the second one, the same at every call.
    return stockDeclarations[static_cast<std::size_t>(titleID) % stockDeclarations.size()];
}

AwardTuple salaryOf(const Call& call) {
    const int worn = playerOf(call, call.role).honorID;
    if (std::ranges::count(galleryTitles, worn) == 0) return parseAward(officeRow(call)["salaryFormat"]);
    // Of the gallery titles, 62 to 66 earn 200, while 192 to 194 and 270 earn 500.
    return AwardTuple::of(PlayerValue::gold, worn < firstSovereignTitle ? princeSalary : sovereignSalary);
}

bool isSalaryDue(Call& call) {
    return deedsToday(call, "salary") == 0;
}

Json enterPalace(Call& call) {
    Json holders = Json::array();
    for (const Player& player : areaPlayers(call)) {
        // A player with two gallery titles gets two rows, each with its own declaration.
        for (const int titleID : player.titles) {
            if (std::ranges::count(galleryTitles, titleID) == 0) continue;
            holders.push(Json::array(
                {titleID, player.userID, player.nickName, player.figureID, declarationOf(call, player, titleID)}));
        }
    }
    return Json::object({{"info", holders},
                         {"sort", std::vector(galleryTitles.begin(), galleryTitles.end())},
                         {"sly", Json::array({toJson(salaryOf(call)), playerOf(call, call.role).honorID})}});
}

Json claimSalary(Call& call) {
    require(isSalaryDue(call), "今日俸祿已領取");
    countDeed(call, "salary");
    give(call, salaryOf(call));
    return {};
}

const Feature palace({.commands = {{"091200_N", enterPalace}, {"030101", claimSalary}}});
const RedDot salaryDue({RedSlot::salary, isSalaryDue});

}  // namespace
}  // namespace tavorin::server
