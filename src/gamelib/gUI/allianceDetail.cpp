/*
 * Turns server rows into an alliance card and its members, and shows them in a popup. The two
 * parsers only read slots into plain structs and touch no display. `allianceDetailInfo` builds the
 * popup from such structs in two blocks, the facts above and the member list below, and slides it
 * in once both are filled. The player's model is read only to tell the player's own row from the
 * others.
 */
#include "gamelib/gUI/allianceDetail.h"

#include <fmt/format.h>

#include "data/clientData.h"
#include "data/tables/allianceLevel.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "model/userModel.h"
#include "tools/layout.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin {

// Slots 1, 5, 10 and 11 of the row are not read, so the numbers here have gaps and must not be
// closed up.
AllianceCard parseAllianceCard(const Row& row) {
    return {.name = row.text(2),
            .lv = row.integer(3),
            .exp = row.amount(4),
            .wealth = row.amount(6),
            .memberCount = row.integer(7),
            .influence = row.amount(8),
            .declaration = row.text(9),
            .qq = row.text(12)};
}

// The position is taken as the bare number, without a check that the enum names it;
// `fillMemberRow` looks it up through `valueOr`.
AllianceCardMember parseAllianceCardMember(const Row& row) {
    return {.userID = row.amount(1), .nickName = row.text(2), .position = AlliancePosition{row.integer(3)}};
}

namespace gUI {
namespace {

constexpr double left = -290;
constexpr double nameColumn = -130;
constexpr double positionColumn = 150;

Ref<Text> newHeading(std::string_view text, double size = 26) {
    return newText(text, {.size = size, .color = gColor::deepYellow});
}

// The pieces are first added at the same x, and the layout call then sets them side by side, 6
// apart, starting from `left`.
void addHeadingRow(Group& box, double y, const layout::Nodes& row) {
    for (const Ref<Node>& piece : row) box.add(piece, {0, y});
    layout::rightInX(left, row, 6);
}

void addFacts(Group& box, const AllianceCard& alliance) {
    addHeadingRow(box, -475,
                  {newImage("assets/image/tip/tip137.png"), newHeading(alliance.name),
                   newHeading(fmt::format("（等級：{}）", alliance.lv), 22)});
    box.add(ui::newSprite9Image("assets/image/box/box92.png", {587, 380}, 20), {0, -445}, anchor::top);

    // Null at the highest level, where "MAX" stands in for the experience the next level needs.
    const AllianceLevelRow* next = serverData().table<AllianceLevelRow>().after(alliance.lv);
    const std::pair<const char*, std::string> facts[] = {
        {"聯盟經驗：", fmt::format("{}/{}", alliance.exp, next ? std::to_string(next->exp) : "MAX")},
        {"聯盟財富：", std::to_string(alliance.wealth)},
        {"聯盟勢力：", numlib::Y(static_cast<double>(alliance.influence))},
        {"聯盟qq群：", alliance.qq},
        {"對外宣言：", alliance.declaration}};
    double top = -425;
    for (const auto& [label, value] : facts) {
        const auto name =
            box.add(newText(label, {.size = 26, .color = gColor::yellow}), {left + 30, top}, anchor::topLeft);
        const auto text = box.add(newText(value, {.size = 26, .color = gColor::yellow, .width = 360}),
                                  {left + 185, top}, anchor::topLeft);
        // The taller of label and value sets the next line's place, so a value that wraps at 360
        // pushes the following ones down. From -425, heights of 30 and 60 put the next line at
        // -355.
        top += std::max(name->height(), text->height()) + 10;
    }
}

void fillMemberRow(Group& row, const AllianceCardMember& member) {
    // The player is recognised by id, since that row alone takes the deeper yellow.
    const bool isOwn = member.userID == userModel().data.userID;
    const TextStyle style{.size = 26, .color = isOwn ? gColor::deepYellow : gColor::blue5};
    row.add(newText(member.nickName, style), {nameColumn, 0});
    row.add(newText(valueOr(clientData().data().alliancePosition, member.position).position, style),
            {positionColumn, 0});
    // Half the row height of 60 below the texts, which puts the line on the row's lower edge.
    row.add(newImage("assets/image/other/line1.png", {540, 4}), {0, 30});
}

void addMembers(Group& box, const AllianceCard& alliance, const std::vector<AllianceCardMember>& members) {
    // This count comes from the card, while the list below is as long as `members`.
    addHeadingRow(
        box, -30,
        {newImage("assets/image/tip/tip138.png"), newHeading(getMemberCountText(alliance.memberCount, alliance.lv))});
    box.add(ui::newSprite9Image("assets/image/box/box92.png", {587, 500}, 20), {0, 0}, anchor::top);
    box.add(newRect({540, 50}, gColor::black), {0, 45});
    box.add(newText("玩家昵稱", {.size = 26, .color = gColor::blue1}), {nameColumn, 45});
    box.add(newText("職位", {.size = 26, .color = gColor::blue1}), {positionColumn, 45});
    // The members are copied into the callback, so it doesn't depend on the caller's options
    // outliving this call. Row indexes start at 1, hence the subtraction.
    const auto fill = [members](Group& row, int index) { fillMemberRow(row, members[index - 1]); };
    box.add(createRowView({.width = 540,
                           .height = 400,
                           .rowHeight = 60,
                           .rowNum = static_cast<int>(members.size()),
                           .rowAnchor = anchor::bottom,
                           .createItemFunc = {box, fill}}),
            {0, 275});
}

}  // namespace

Ref<Group> allianceDetailInfo(const AllianceDetailOptions& options) {
    options.onShowFunc();
    const auto popup = stage().add(make<Popup>(0.7));
    const auto box = popup->panel().add(createCommonBox(650, 1100));
    box->addTitle("assets/image/scene/alliance/title/title7.png");
    box->btnClose->onRelease = popup->closeAction();
    addFacts(*box, options.allianceData);
    addMembers(*box, options.allianceData, options.memberData);
    popup->popIn();
    return popup;
}

}  // namespace gUI
}  // namespace tavorin
