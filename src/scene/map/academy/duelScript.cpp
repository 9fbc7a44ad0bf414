/*
 * Turns the outcome of a quarrel over a seat into one of three exchanges and writes their lines.
 * Each line opens with its speaker's nickname, the player's in blue and the target's in red, so
 * the closing line, given to the winner, also takes the winner's colour.
 */
#include "scene/map/academy/duelScript.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "model/userModel.h"

namespace tavorin::academy {

DuelKind getVictorydefeat(RobOutcome result, const StudyMember& target) {
    // Whatever isn't `won` counts as lost here, so a caller must sort out other outcomes first.
    if (result != RobOutcome::won) return DuelKind::lost;
    // Equal office levels lead to the exchange in which the player boasts of `exp`; a difference
    // in either direction leads to the one about office alone.
    return target.look.officeLV == userModel().data.officeLV ? DuelKind::wonByMerit : DuelKind::wonByOffice;
}

std::vector<DuelLine> getDialogue(DuelKind kind, const StudyMember& target) {
    const PlayerData& player = userModel().data;
    const std::string office = userModel().getOfficeName();
    const auto own = [&](const std::string& text) { return DuelLine{player.nickName + text, gColor::blue1}; };
    const auto rival = [&](const std::string& text) { return DuelLine{target.nickName + text, gColor::red}; };

    if (kind == DuelKind::wonByMerit) {
        return {own(fmt::format("：“我乃{}大員，見到本官還不下跪？”", office)),
                rival(fmt::format("：“哼~{}官很大嗎？難不成我這個是假的？”", office)),
                own(fmt::format("：“本官政績{}，你拿什么跟我斗？還不趕緊給我讓開！”", player.exp)),
                rival("：“混賬！不要以為官大就很威風！做人留一線，日后好相見...”"), own("官斗勝利")};
    }
    if (kind == DuelKind::wonByOffice) {
        return {own(fmt::format("：“我乃{}大員，讓開讓開！”", office)),
                rival("：“哪來這么個胡攪蠻纏的人，小心我報官去...”"), own("：“我就是官！”"),
                rival("：“得，日后咱走著瞧。”"), own("官斗勝利")};
    }
    return {own("：“你你你就你，看見我還不快讓開，知道我是誰嗎？”"),
            rival("：“混賬，竟敢侮辱本官！還不睜大你的眼睛好好看看！”"),
            own("：“大...大...大人，小的眼神不好，得罪、得罪...”"), rival("：“還不趕緊給我滾！？...”"),
            rival("官斗勝利")};
}

}  // namespace tavorin::academy
