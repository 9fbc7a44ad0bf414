#include <fmt/format.h>

#include "model/userModel.h"
#include "scene/map/rootDemon/demonNav.h"
#include "util/numlib.h"

namespace tavorin::rootDemon {

std::string propPart(const Awards& awards) {
    std::string text;
    for (const AwardTuple& award : awards)
        if (award.kind != AwardKind::player)
            text += " " + userModel().getFormatName(award) + "x" + std::to_string(award.amount);
    return text;
}

std::string hpPercent(double percent) {
    if (percent > 0 && percent <= 0.01) return "0.01";
    return fmt::format("{}", numlib::numPointTwo(percent));
}

}  // namespace tavorin::rootDemon
