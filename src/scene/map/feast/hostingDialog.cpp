/*
 * Lists the kinds of feast a player can host and sends the request for the chosen one. Each table
 * row becomes a panel that compares the player's goods with the row's needs while it is built, and
 * hands the verdict to its button. A tap goes through `host`, which checks that verdict and the
 * gold before asking the model. When the reply comes, the house opens with its notice and the
 * dialog goes away.
 */
#include "scene/map/feast/hostingDialog.h"

#include "data/serverData.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/feast/feastHouse.h"
#include "scene/map/feast/guestScenes.h"
#include "scene/map/feast/seatDialog.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

// The pictures that differ between kinds of feast; `digits` picks the number images for the seat
// count.
struct PanelArt {
    const char* background;
    const char* frame;
    const char* caption;
    int digits;
};

constexpr PanelArt panelArt[] = {
    {"assets/image/scene/feast/bg/bg3.jpg", "assets/image/bg/bg207.png", "assets/image/scene/feast/tip/2.png", 34},
    {"assets/image/scene/feast/bg/bg2.jpg", "assets/image/bg/bg206.png", "assets/image/scene/feast/tip/1.png", 33}};

}  // namespace

HostingDialog::HostingDialog(FeastScene& scene) : Popup(0.7), scene_(scene) {
    const auto box = panel().add(gUI::createCommonBox(700, 740), screen::center - Point(0, 50));
    box->addTitle(picturePath("title/1.png"));
    box->btnClose->onRelease = closeAction();
    box->add(newGoldBar(), {0, -320});
    // Counted from 1, because newPanel takes the first panel as 1.
    int position = 0;
    for (const FeastBaseRow& row : serverData().table<FeastBaseRow>()) {
        ++position;
        // Panels are 290 apart and their frames 280 high, which leaves a gap of 10: the first is
        // centred at -120, the second at 170.
        box->add(newPanel(row, position), {0, -120 + (position - 1) * 290});
    }
    popIn();
}

// Builds one panel and works out whether its needs are met. `position` must be 1 or more, since
// the art index is one less: 1 gives entry 0, 2 gives entry 1, and 3 gives entry 1 again.
Ref<Group> HostingDialog::newPanel(const FeastBaseRow& row, int position) {
    // Art for the first two kinds; a later kind borrows the last.
    const PanelArt& art = panelArt[std::min<std::size_t>(position, std::size(panelArt)) - 1];
    auto panel = newGroup();
    panel->add(newImage(art.background))->setSize({620, 260});
    panel->add(newImage(art.frame))->setSize({640, 280});
    panel->add(ui::newSprite9Image("assets/image/image9/image115.png", {300, 70}), {-150, -90});
    panel->add(ui::newSprite9Image("assets/image/image9/image116.png", {260, 150}), {170, 30});
    panel->add(newImage(art.caption), {-200, -90});
    panel->add(gUI::createNumImg(std::to_string(row.seatNum), {.imgType = art.digits}), {-60, -90});

    panel->add(newImage("assets/image/res/4.png"), {70, -90})->setScale(0.8);
    panel->add(ui::newStrokeText(std::to_string(row.holdGold), {.size = 26, .strokeColor = gColor::black}), {100, -90},
               anchor::left);

    panel->add(newText("舉辦條件：", {.size = 22}), {-290, -20}, anchor::left);
    // Stays true for a row that needs nothing; one shortage turns it false for good.
    bool isMet = true;
    double x = -250;
    for (const AwardTuple& need : row.holdFormat) {
        const Amount held = userModel().getCurNumber(need);
        // Holding exactly the amount is enough, so (5/5) is green and (4/5) red.
        const bool hasEnough = held >= need.amount;
        isMet = isMet && hasEnough;
        const auto icon = panel->add(gUI::createIconWithNum(need), {x, 45});
        icon->setScale(0.75);
        // The icon's own number gives way to the held/needed text below it.
        if (icon->txtNum) icon->txtNum->isVisible = false;
        panel->add(newText(fmt::format("({}/{})", held, need.amount),
                           {.size = 22, .color = hasEnough ? gColor::green : gColor::red}),
                   {x, 110});
        // Leaves 20 after the scaled icon: a width of 100 moves x from -250 to -155.
        x += icon->width() * 0.75 + 20;
    }

    // The first panel alone has the public switch. Its box starts checked to match `isOpen_` at 1,
    // and each tap flips the value between 1 and 0, so the two must start out in agreement.
    if (position == 1) {
        panel->add(newImage("assets/image/box/box122.png"), {170, -10});
        panel->add(newText("公開宴會", {.size = 22}), {150, -10});
        panel->insertWithTag("chkPublic",
                             ui::newCheckBox({.image = "assets/image/checkBox/chk1.png",
                                              .over = "assets/image/checkBox/chk1.png",
                                              .check = "assets/image/checkBox/chk1_over.png",
                                              .isChecked = true,
                                              .onRelease = gUI::withClick({*this, [this] { isOpen_ = 1 - isOpen_; }})}),
                             {230, -10});
    }
    // The lambda takes a copy of the row, and `isMet` as it stood when the panel was built.
    panel->add(
        gUI::createCommonButton({.text = "舉辦",
                                 .btnType = 36,
                                 .onRelease = gUI::withClick({*this, [this, row, isMet] { host(row, isMet); }})}),
        {170, 75});
    return panel;
}

// A shortage of goods is reported first; a shortage of gold leads to the recharge screen instead.
// Gold is read at the tap, unlike `isMet`.
void HostingDialog::host(const FeastBaseRow& row, bool isMet) {
    if (!isMet) {
        gUI::toast("未滿足舉辦條件");
        return;
    }
    if (userModel().data.gold < row.holdGold) {
        gUI::gotoRecharge();
        return;
    }
    // Runs on the reply, after `row` has ended with this call, so the type is copied. The house
    // has to open first because the notice is placed on it, and remove() comes last because the
    // steps before it still use the dialog's `scene_`.
    const auto opened = [this, type = row.feastType] {
        const auto house = openFeastHouse(scene_);
        showReadyNotice(*house, type);
        scene_.refOpenFeast();
        remove();
    };
    scene_.model.reqOpenFeast(
        {.feastType = row.feastType, .costGold = row.holdGold, .costProp = row.holdFormat, .isOpen = isOpen_},
        {*this, opened});
}

}  // namespace tavorin::feast
