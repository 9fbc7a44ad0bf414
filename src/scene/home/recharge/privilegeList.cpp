/*
 * Draws a scrolling column of cards, one for each VIP level that has a picture, and moves the view
 * to the player's own level. The texts come from the server's tables, the colours and the frame
 * from the look that is passed in. Cards are stacked by their measured heights, so their order in
 * the loop decides where each one stands.
 */
#include "scene/home/recharge/privilegeList.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "engine/draw/pictures.h"
#include "gamelib/figures/playerFigure.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::recharge {
namespace {

constexpr Size baseCard{681, 350};
// A little more than lineStep, so that the frame keeps pace with the line that each miracle adds.
constexpr double heightPerMiracle = 40;
constexpr double lineStep = 38;
constexpr double cardGap = 10;

std::vector<std::string> linesOf(const VipRow& vip, const PrivilegeLook& look) {
    std::vector lines = {fmt::format("累計充值{}{}元即可享受該級特權", look.currency, vip.minRMB),
                         fmt::format("紅顏生娃概率　+{}%", numlib::text(vip.childProperty)),
                         fmt::format("尋訪體力上限：{}次", vip.physical),
                         fmt::format("隨機傳喚精力上限：{}次", vip.energy),
                         fmt::format("尋訪逆天轉運免費次數：{}次", vip.freeLuck),
                         fmt::format("子嗣培養活力上限：{}次", vip.vitality)};
    // With this one there are seven lines before the miracles; the seventh stands at 95 + 6 * 38 =
    // 323, still within the base height of 350.
    if (look.mentionsSkipping && vip.openSkipPoint <= vip.vipLV) lines.emplace_back("從六品解鎖關卡跳過功能");
    for (const MiracleRow& miracle : serverData().table<MiracleRow>()) {
        lines.push_back(fmt::format("神跡【{}】每日次數：{}次", miracle.name, vip.miracle));
    }
    return lines;
}

/// Its origin is the middle of its top edge.
Ref<Group> newCard(const VipRow& vip, const PrivilegeLook& look) {
    const bool isReached = vip.vipLV <= userModel().data.vipLV;
    const double height = baseCard.height + heightPerMiracle * serverData().table<MiracleRow>().size();
    auto card = newGroup();
    card->add(ui::newSprite9Image(look.cardPath, {baseCard.width, height}, 76), {}, anchor::top);
    card->add(playerFigure::createVipImg(vip.vipLV), {0, 40})->setScale(1.4);
    card->setGray(!isReached);

    const TextStyle style{.size = 24, .color = isReached ? look.litInk : look.greyInk};
    double y = 95;
    for (const std::string& line : linesOf(vip, look)) {
        // The line takes the old `y`, and `y` moves on by one step for the next.
        card->add(newText(line, style), {-260, std::exchange(y, y + lineStep)}, anchor::left);
    }
    return card;
}

}  // namespace

Ref<Node> newPrivilegeList(const PrivilegeLook& look) {
    const auto list = newScrollView({.size = look.size, .padding = {.top = 20, .bottom = 40}});
    const auto& levels = serverData().table<VipRow>();
    double y = 0;
    // Stays 0 when no card is the player's own, as at level 0, and the list then opens at its
    // first card.
    double ownTop = 0;
    for (const VipRow* vip = levels.find(1); vip; vip = levels.after(vip->vipLV)) {
        // A skipped level leaves no gap, since `y` has not moved.
        if (!pictures().has(fmt::format("assets/image/vip/vip{}.png", vip->vipLV))) continue;
        if (vip->vipLV == userModel().data.vipLV) ownTop = y;
        // The card is placed at the old `y` before its height is added. With two cards measuring
        // 430, the third starts at 880.
        y += list->add(newCard(*vip, look), {look.size.width / 2, y})->height() + cardGap;
    }
    list->setViewPosition({0, -ownTop - cardGap});
    return list;
}

}  // namespace tavorin::recharge
