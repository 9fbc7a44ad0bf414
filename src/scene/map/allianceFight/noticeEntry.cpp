/*
 * Supplies one entry of the fight-notice list: its time at once, and its body only when the list
 * calls `createItem`. The body names the winner and the loser and carries a button that asks the
 * view-model for that fight, then plays it in skip mode over the same overlay.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/allianceFight/fightPages.h"
#include "scene/map/allianceFight/playbackView.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

constexpr double defaultWidth = 650;

std::string sideName(const Json& side) {
    return fmt::format("【{}區】{}", gFunc::getPlat(side.integer(1)), side.text(3));
}

void replay(FightOverlay& overlay, const NoticeRow& notice) {
    overlay.model.reqFightPlayback(notice, {overlay, [&overlay] {
                                                createPlaybackView(overlay.model, true, overlay)->doPlay(0);
                                                overlay.removeDimLayer();
                                            }});
}

}  // namespace

gUI::Record createNoticeEntry(FightOverlay& overlay, const NoticeRow& notice) {
    // The item function runs after this call has returned, so it holds the overlay by `Ref` and
    // its own copy of the notice.
    const Ref<FightOverlay> owner = &overlay;
    return {.time = notice.row.text(3), .createItem = [owner, notice](double width, bool isOpen) {
                auto item = newGroup();
                // Both cases still return a group, an empty one, so the caller never gets null
                // from here.
                if (isOpen || !isExist(owner)) return item;
                if (width <= 0) width = defaultWidth;
                const Json& winner = notice.row[1];
                const Json& loser = notice.row[2];
                item->add(newText(sideName(winner), {.size = 26, .color = gColor::orange}), {}, anchor::topLeft);
                // A winner with 900 against a loser with 1200 gets the upset wording; 900 against
                // 900 gets the plain one.
                const bool isUpset = winner.amount(5) < loser.amount(5);
                const auto text = item->insertWithTag(
                    "txtMultiInfo",
                    ui::newMultiText(
                        {.texts = {"總戰斗力 " + numlib::Y(static_cast<double>(winner.amount(5))),
                                   std::string(isUpset ? "，逆襲" : "，戰勝") + "了", sideName(loser) + " 所有門客"},
                         .size = 26,
                         .width = width,
                         .yDis = 7,
                         .defaultColor = gColor::lightWhite}),
                    {0, 36});
                FightOverlay& fight = *owner;
                // The button follows the text, whose height depends on wrapping: a text 60 high at
                // y 36 puts it at y 136.
                item->insertWithTag(
                    "btn",
                    gUI::createCommonButton(
                        {.text = "戰斗回放",
                         .btnType = 36,
                         .onRelease = gUI::withClick({*item, [&fight, notice] { replay(fight, notice); }})}),
                    {width - 90, text->y + text->height() + 40});
                return item;
            }};
}

}  // namespace tavorin::allianceFight
