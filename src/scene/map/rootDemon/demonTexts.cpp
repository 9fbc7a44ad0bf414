/*
 * Puts the hunt's hours and its award lists into words for the pages that share them.
 */
#include <fmt/format.h>

#include "gamelib/gUI/textDialog.h"
#include "model/userModel.h"
#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

bool isEventRunning(const RootDemonViewModel& model, Action onEnded) {
    if (model.getTimeStatus().state == DailyStatus::State::running) return true;
    // The popup only opens here: false goes back at once, and `onEnded` waits for the OK.
    gUI::showTextOption(
        {.texts = {"活動時間已結束"}, .showType = gUI::ShowType::okOnly, .okListener = std::move(onEnded)});
    return false;
}

std::string propPart(const Awards& awards) {
    std::string text;
    // Two awards read like " Ax2 Bx5"; no awards, or scores alone, give "".
    for (const AwardTuple& award : awards)
        if (award.kind != AwardKind::player)
            text += " " + userModel().getFormatName(award) + "x" + std::to_string(award.amount);
    return text;
}

}  // namespace tavorin::rootDemon
