/*
 * Announces a new VIP level in a popup with music: the old and the new badge, then a list of what
 * the new level grants. `privilegesOf` turns the configuration into label and value pairs first,
 * because the height of the backing depends on their number. The backing, badges and lines are
 * then laid on one sheet. A tap on the shade closes the popup and stops the music.
 */
#include <fmt/format.h>

#include "gamelib/celebrations.h"
#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "tools/layout.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::gUI {
namespace {

struct Privilege {
    std::string label;
    std::string value;
};

// A level without configuration gives an empty list, and the popup then opens with the badges and
// the heading alone.
std::vector<Privilege> privilegesOf(int vipLV) {
    const VipRow* vip = UserModel::getVipConfig(vipLV);
    if (!vip) return {};
    std::vector<Privilege> privileges{
        {"紅顏生娃概率：", fmt::format("+{}%", numlib::text(vip->childProperty))},
        {"尋訪體力上限：", std::to_string(vip->physical)},
        {"隨機傳喚精力上限：", std::to_string(vip->energy)},
        {"子嗣培養活力上限：", std::to_string(vip->vitality)},
        {"尋訪逆天轉運免費次數：", std::to_string(vip->freeLuck)},
    };
    // One line for each row of the miracle table, all with the same daily count, so the length of
    // the list depends on the server's data.
    for (const MiracleRow& row : serverData().table<MiracleRow>())
        privileges.push_back({fmt::format("神跡【{}】每日次數：", row.name), std::to_string(vip->miracle)});
    return privileges;
}

// Ten lines give 600 + 38 * 2 = 676, and eight or fewer give 600. The count is signed so that 5 -
// 8 becomes -3 and is raised to 0, where an unsigned type would wrap to a huge height.
void addBacking(Group& sheet, std::ptrdiff_t lineCount) {
    constexpr std::ptrdiff_t linesThatFit = 8;
    const auto height = 600 + 38 * std::max<std::ptrdiff_t>(lineCount - linesThatFit, 0);
    const auto backing = sheet.add(ui::newSprite9Image("assets/image/bg/bg182.png", {0, height}, 48),
                                   screen::center - Point(0, 300), anchor::top);
    backing->name = "backing";
    sheet.add(newImage("assets/image/tip/tip124.png"), {screen::center.x, 370});
}

void addBadges(Group& sheet, int oldLV, int newLV) {
    const auto plate = sheet.add(newImage("assets/image/bg/bg183.png"), {screen::center.x, 500});
    layout::Nodes row;
    // From level 0 there is no old badge to show, so the new one stands alone without an arrow.
    if (oldLV > 0) row = {playerFigure::createVipImg(oldLV), newImage("assets/image/other/directionRight2.png")};
    row.push_back(playerFigure::createVipImg(newLV));
    for (const Ref<Node>& piece : row) sheet.add(piece, {0, plate->y - 6})->setScale(1.4);
    layout::centerInX(plate->x, row, 50);
}

void addPrivileges(Group& sheet, int vipLV, const std::vector<Privilege>& privileges) {
    constexpr double fontSize = 30;
    sheet.add(newText(fmt::format("VIP{}特權:", vipLV), {.size = fontSize, .color = gColor::orange}), {200, 590});
    // Each pass adds 40 before drawing, so the first line stands at 640, below the heading at 590.
    double y = 600;
    for (const Privilege& privilege : privileges) {
        y += 40;
        const auto label = sheet.add(newText(privilege.label, {.size = fontSize}), {200, y}, anchor::left);
        sheet.add(newText(privilege.value, {.size = fontSize, .color = gColor::green}), {label->bounds().right, y},
                  anchor::left);
    }
}

}  // namespace

Ref<Group> VIPUp(int oldLV, int newLV) {
    const auto music = gMusic().playEffect("up_bgm");
    const auto popup = stage().add(make<Popup>(0.8));
    const auto window = popup->panel().add(newContainer({750, 900}), screen::center);
    // Moving the sheet back by the centre cancels the offset of the window, so the helpers can
    // place things in the panel's own coordinates.
    const auto sheet = window->add(newGroup(), screen::center * -1);
    const std::vector<Privilege> privileges = privilegesOf(newLV);
    addBacking(*sheet, std::ssize(privileges));
    addBadges(*sheet, oldLV, newLV);
    addPrivileges(*sheet, newLV, privileges);

    // Bound to `gMusic()` and not to the popup, since it is handed to `popOut`, which takes the
    // popup away.
    const Action stopMusic{gMusic(), [music] { gMusic().stopChannel(music); }};
    popup->shade().onTap({*popup, [popup, stopMusic] { popup->popOut(stopMusic); }});
    popup->popIn();
    return popup;
}

}  // namespace tavorin::gUI
