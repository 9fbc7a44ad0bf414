/*
 * Builds the group that shows one chat message. Places are measured from the middle of the row's
 * top edge: the header lies around y 28 and the text runs down from y 62. The look chosen by the
 * caller sets pictures, colours and badge, while the message supplies the words.
 */
#include "gamelib/chat/chatRow.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/playerInfo.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

// That is 608.4, which leaves the 560 wide text a margin of 24.2 on either side.
constexpr double frameWidth = 585 * 1.04;
constexpr double textWidth = 560;
constexpr double headerY = 28;
constexpr Color headerColor = gColor::hex("dcd55c");

// A title's badge comes first. Null means neither a title nor a VIP level, but a title without a
// picture falls back to the VIP badge, even at level 0.
Ref<Image> newBadge(int vipLV, int honorID) {
    if (auto title = playerFigure::createHonorImg(honorID)) return title;
    if (vipLV == 0 && honorID == 0) return nullptr;
    auto vip = playerFigure::createVipImg(vipLV);
    vip->setScale(0.75);
    return vip;
}

// Works from left to right, each part starting where the one before ended. The time is set from
// the right edge instead.
void addHeader(Group& row, const ChatMessage& message, const ChatRowLook& look) {
    const TextStyle style{.size = 24, .color = headerColor};
    double left = -textWidth / 2;
    if (look.areaImgType) {
        const auto area = createNumImg(fmt::format("{}q", gFunc::getPlat(message.areaType)),
                                       {.imgType = *look.areaImgType, .xSpan = -3});
        left = row.add(area, {left, headerY}, anchor::left)->bounds().right + 8;
    }

    // The addition is part of the same text, so it is underlined and answers taps together with
    // the name.
    const auto name = row.add(newText(message.nickName + look.afterName, style), {left, headerY}, anchor::left);
    const double right = name->bounds().right;
    row.add(newLine({left, headerY + 15}, {right, headerY + 15}, 2, headerColor));
    // The callback keeps its own copy of the message, as a tap can come after the caller's one is
    // gone.
    gFunc::touchRelease(*name, withClick({row, [message] {
                                              playerInfo(message);
                                              keyboard().setFocus();
                                          }}));

    if (const auto badge = newBadge(message.vipLV, look.honorID)) row.add(badge, {right + 15, headerY}, anchor::left);
    row.add(newText(gFunc::getChatTime(message.sendTime), style), {textWidth / 2, headerY}, anchor::right);
}

}  // namespace

Ref<Group> createChatRow(const ChatMessage& message, const ChatRowLook& look) {
    auto row = newGroup();
    const auto frame = row->add(ui::newSprite9Image(look.frame, {frameWidth, 60}, 20), {}, anchor::top);
    row->add(newImage(look.headBar), {0, headerY});
    addHeader(*row, message, look);
    for (int copy = 0; copy < (look.isDrawnTwice ? 2 : 1); ++copy)
        row->add(newText(message.text, {.size = 24, .color = look.textColor, .width = textWidth}), {0, 62},
                 anchor::top);
    // Has to come after the text is added, since the row's height then includes it. The 60 given
    // above is only a starting height.
    frame->setHeight(row->height() + 15);
    return row;
}

}  // namespace tavorin::gUI
