/*
 * Decides which tabs a chat panel offers and how the rows of each channel look. Every tab carries
 * a row builder, which turns a message into a ChatRowLook and hands both to createChatRow(). Area
 * and alliance rows take their style from the sender's title, while cross-server and contest rows
 * have a fixed look that shows the sender's area. The everyday tabs are worked out from the
 * player's data at the moment of the call.
 */
#include "gamelib/chat/chatTab.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "gamelib/chat/chatRow.h"
#include "gamelib/figures/playerFigure.h"
#include "model/userModel.h"

namespace tavorin::gUI {
namespace {

// A null picture leaves the default of ChatRowLook in place.
struct HonorStyle {
    int honorID;
    const char* textColor;
    const char* headBar = nullptr;
    const char* frame = nullptr;
    // When false, alliance rows keep the plain text colour, though the title's header bar and
    // frame still apply.
    bool isColoredInAlliance = true;
    bool isDrawnTwice = false;
};

constexpr HonorStyle honorStyles[] = {
    {62, "fcff00"},
    {63, "ff4949"},
    {64, "d2a179"},
    {65, "4f74ff"},
    {66, "7bf073"},
    {192, "fcff00", "assets/image/bg/bg270.png", "assets/image/image9/image173.png", false},
    {193, "9bcbfd", "assets/image/bg/bg268.png", "assets/image/image9/image171.png"},
    {194, "fc5d3a", "assets/image/bg/bg269.png", "assets/image/image9/image172.png", false},
    {.honorID = 270, .textColor = "f6f6f6", .isDrawnTwice = true},
};

// Title 192 gives the area channel text in fcff00 with bg270 and image173. In the alliance the
// pictures are the same, but the text stays fff1df.
ChatRowLook lookByHonor(const ChatMessage& message, ChatChannel channel) {
    ChatRowLook look{.textColor = gColor::hex("fff1df"), .honorID = message.honorID};
    const auto style = std::ranges::find(honorStyles, message.honorID, &HonorStyle::honorID);
    // A title outside the table still shows its badge, because honorID is already in the look.
    if (style == std::end(honorStyles)) return look;

    if (channel != ChatChannel::alliance || style->isColoredInAlliance) look.textColor = gColor::hex(style->textColor);
    if (style->headBar) look.headBar = style->headBar;
    if (style->frame) look.frame = style->frame;
    look.isDrawnTwice = style->isDrawnTwice;
    return look;
}

Ref<Group> createAreaRow(const ChatMessage& message) {
    return createChatRow(message, lookByHonor(message, ChatChannel::area));
}

Ref<Group> createAllianceRow(const ChatMessage& message) {
    ChatRowLook look = lookByHonor(message, ChatChannel::alliance);
    // A position that the table lacks leaves the name without an addition.
    if (const auto* position = lookUp(clientData().data().alliancePosition, message.position))
        look.afterName = fmt::format("({})", position->position);
    return createChatRow(message, look);
}

// The sender's title is not passed on, so honorID stays 0 and the title has no effect on the row.
Ref<Group> createCrossRow(const ChatMessage& message) {
    return createChatRow(message, {.headBar = "assets/image/bg/bg245.png", .areaImgType = 41});
}

Ref<Group> createContestRow(const ChatMessage& message) {
    // Senders from the player's own contest area look as in the cross-server channel, and others
    // get the second bar and digit family.
    const bool isMine = message.areaType == contestArea();
    return createChatRow(message, {.headBar = isMine ? "assets/image/bg/bg245.png" : "assets/image/bg/bg246.png",
                                   .areaImgType = isMine ? 41 : 42});
}

}  // namespace

std::vector<ChatTab> contestChatTabs(int rankType) {
    return {{.channel = ChatChannel::contest,
             .rankType = rankType,
             .imgDefault = "assets/image/tip/tip174.png",
             .imgOver = "assets/image/tip/tip174_1.png",
             .createItem = createContestRow,
             .isMaskedWhileWaiting = false}};
}

std::vector<ChatTab> everydayChatTabs() {
    const PlayerData& player = userModel().data;
    std::vector<ChatTab> tabs;
    // The picture for the checked state has the next number: 114 gives tip114.png unchecked and
    // tip115.png checked.
    const auto offer = [&](ChatChannel channel, int lettering, ChatRowBuilder createItem) {
        tabs.push_back({.channel = channel,
                        .imgDefault = fmt::format("assets/image/tip/tip{}.png", lettering),
                        .imgOver = fmt::format("assets/image/tip/tip{}.png", lettering + 1),
                        .createItem = std::move(createItem)});
    };
    // The order of these calls sets the tab positions. Without the alliance tab the cross-server
    // one moves from 3 to 2, which matters to whoever picks the panel's start.
    offer(ChatChannel::area, 114, createAreaRow);
    if (player.alliance.allianceID != 0 && player.isOpenAllianceChat)
        offer(ChatChannel::alliance, 142, createAllianceRow);
    if (player.isOpenCrossChat) offer(ChatChannel::cross, 116, createCrossRow);
    return tabs;
}

}  // namespace tavorin::gUI
