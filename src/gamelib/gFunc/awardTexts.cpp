/*
 * Writes lists of awards as text and merges repeated ones. Both text functions share `joined`,
 * which describes the awards one by one and puts "、" between them; they differ only in whether a
 * receiver's name goes in front. Merging is a separate step that a caller runs first if it wants
 * each thing named once.
 */
#include "gamelib/gFunc/awardTexts.h"

#include <fmt/format.h>

#include <algorithm>

#include "model/userModel.h"

namespace tavorin::gFunc {
namespace {

std::string awardText(const AwardTuple& award, std::string_view separator) {
    return fmt::format("{}{}{}", userModel().getFormatName(award), separator, award.amount);
}

// Other kinds get an empty name, so their full text equals the plain one.
std::string receiverName(const AwardTuple& award) {
    if (award.kind == AwardKind::servant) return ServantModel::getName(award.id);
    if (award.kind == AwardKind::wife) return WifeModel::getWifeName(award.id);
    return "";
}

template <class Describe>
std::string joined(const Awards& awards, Describe describe) {
    std::vector<std::string> pieces;
    for (const AwardTuple& award : awards) pieces.push_back(describe(award));
    return fmt::format("{}", fmt::join(pieces, "、"));
}

}  // namespace

std::string getAwardToStr(const Awards& awards, std::string_view separator) {
    return joined(awards, [&](const AwardTuple& award) { return awardText(award, separator); });
}

std::string getAwardToFullStr(const Awards& awards, std::string_view separator) {
    return joined(awards, [&](const AwardTuple& award) { return receiverName(award) + awardText(award, separator); });
}

Awards conbineFormat(const Awards& awards) {
    Awards merged;
    for (AwardTuple award : awards) {
        // Player awards that differ only in `sub` count as the same thing. The loop variable is a
        // copy, so the caller's list keeps its values.
        if (award.kind == AwardKind::player) award.sub = 0;
        // Amounts are zeroed on both sides of the comparison, so 100 and 50 of one thing meet and
        // become 150.
        const auto same =
            std::ranges::find(merged, award.withAmount(0), [](const AwardTuple& each) { return each.withAmount(0); });
        if (same == merged.end()) {
            merged.push_back(award);
        } else {
            same->amount += award.amount;
        }
    }
    return merged;
}

}  // namespace tavorin::gFunc
