// The pages that only tell: the miracles, the player group, the official account and the feature unlocks.

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "data/serverData.h"
#include "data/tables/playerTables.h"
#include "engine/system/device.h"
#include "gamelib/clipboard.h"
#include "gamelib/figures/familyFigures.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/active/hub.h"
#include "sdks/sdk.h"
#include "ui/ui.h"
#include "util/text.h"

namespace tavorin::active {
namespace {

// Tells whether this build shows the fan page. Both groupWelfare and weChatWelfare choose their
// title, picture and note by it, and return early to leave out the group number or the account
// name.
bool isFanPageGame() {
    return sdk().getGameID() == 2003;
}

/// The fan page's box: its button opens the page in the browser, when the build names one.
void addFanPageBox(Group& page, Point place) {
    page.add(ui::newSprite9Image("assets/image/image9/image108.png", {150, 160}, 10), place);
    page.add(ui::newButton({.image = "assets/image/button/btnFaceBook.png",
                            .onRelease = gUI::withClick({page,
                                                         [] {
                                                             // Read at the press and not while building, so the
                                                             // button uses the setting as it stands then. With an
                                                             // empty address the press opens nothing.
                                                             const std::string& url = runtimeData().settings.fanPageUrl;
                                                             if (!url.empty()) device().openUrl(url);
                                                         }})}),
             place + Point(0, -15));
    page.add(newText("Tavorin國際版", {.size = 22}), place + Point(0, 55));
}

// Adds a centred paragraph around x 375 that wraps at 660, and returns it for further changes.
Ref<Node> addNote(Group& page, std::string_view text, double y) {
    return page.add(newText(text, {.size = 26, .width = 660, .align = Align::center}), {375, y});
}

// Draws one feature at y and moves y on to the next row, so the caller passes the same variable
// through its loop. An unmet row has an extra line for its condition and takes 130 instead of 110:
// two unmet rows from 100 leave y at 360, two met ones at 320.
void addUnlockRow(ScrollView& view, const SceneUnlock& row, bool isMet, double& y) {
    const auto name = view.add(newText(row.name, {.size = 26}), {50, y}, anchor::left);
    double textY = y + 45;
    if (!isMet) {
        const auto label = view.add(newText("解鎖條件：", {.size = 22}), {50, y + 35}, anchor::left);
        // Starts 5 past the measured end of the label. A feature without a condition text leaves
        // an empty string here, and the row keeps its height. This text stays red while the label,
        // name and description turn grey.
        view.add(newText(gFunc::getSceneUnlockStr(row.id).value_or(""), {.size = 22, .color = gColor::red}),
                 {50 + label->bounds().width() + 5, y + 35}, anchor::left);
        label->setGray();
        name->setGray();
        // The condition line pushes the description 25 further down than in a met row, and the
        // divider below follows by the same 25.
        textY = y + 70;
    } else {
        name->setColor(gColor::orange);
    }
    const auto label = view.add(newText("系統簡介：", {.size = 22}), {50, textY}, anchor::left);
    const auto text =
        view.add(newText(row.text, {.size = 22, .width = 520}), {50 + label->bounds().width(), textY}, anchor::left);
    if (isMet) text->setColor(gColor::deepYellow);
    if (!isMet) label->setGray(), text->setGray();
    view.add(newImage("assets/image/other/line2.png"), {375, isMet ? y + 90 : y + 115});
    y += isMet ? 110 : 130;
}

/// A plate behind a run of rows, from `top` to `bottom`.
void addPlate(ScrollView& view, double top, double bottom, bool isDimmed) {
    // The height is known once the rows are laid out, so the plate is added after them and has to
    // be sent behind them.
    const auto plate =
        view.add(ui::newSprite9Image("assets/image/box/box52.png", {750, bottom - top}, 30), {375, top}, anchor::top);
    plate->toBack();
    if (isDimmed) {
        const auto shade = view.add(newRect({750, bottom - top}, gColor::black), {375, top}, anchor::top);
        shade->alpha = 0.25;
        shade->toBack();
        // Sending the shade to the back put it behind the plate, where it would not darken it.
        // Moving the plate back once more gives the order plate, shade, rows.
        plate->toBack();
    }
}

}  // namespace

// Lists the miracles with the daily number of triggers that the player's VIP level grants. The
// number comes from the VIP row, so it is the same for each miracle. The index is not used; the
// four page builders here share one signature.
void createMiracle(Hub& hub, int index) {
    (void)index;
    addTitle(hub, "assets/image/title/title111.png");
    addBackground(hub, "assets/image/bg/bg168.jpg");
    const VipRow* vip = userModel().getVipConfig();
    // Without a VIP row the page still opens and shows 0 triggers.
    const int count = vip ? vip->miracle : 0;
    // Pointers into the server table, copied into the item builder below. The table must stay in
    // place for as long as the list can build items.
    std::vector<const MiracleRow*> rows;
    for (const MiracleRow& row : serverData().table<MiracleRow>()) rows.push_back(&row);
    const auto list = gUI::createRowView(
        {.width = 725,
         .height = 1040,
         .rowHeight = 200,
         .rowNum = static_cast<int>(rows.size()),
         .topPadding = 30,
         .createItemFunc = {
             hub.page, [rows, count](Group& item, int position) {
                 // Positions count from 1, the vector from 0.
                 const MiracleRow& row = *rows[position - 1];
                 item.add(newImage("assets/image/box/box52.png"), {0, 95});
                 item.add(newImage(fmt::format("assets/image/tip/miracle/{}.png", row.miracleID)), {-250, 95});
                 item.add(newImage("assets/image/other/rule6.png"), {-40, 45});
                 // The same rule mirrored, so that one image serves both sides of the heading.
                 item.add(newImage("assets/image/other/rule6.png"), {300, 45})->xScale = -1;
                 const auto head = item.add(newText("每日觸發：", {.size = 24}), {-150, 70}, anchor::left);
                 item.add(newText(fmt::format("{}次", count), {.size = 26, .color = gColor::deepYellow}),
                          {-150 + head->bounds().width(), 70}, anchor::left);
                 const auto effect = item.add(newText("神跡效果：", {.size = 24}), {-150, 120}, anchor::left);
                 // The word "times" in the table's text is a placeholder for the count: with 3
                 // triggers, "gain times rewards" becomes "gain 3 rewards".
                 item.add(newText(common::replaceAll(row.explain, "times", std::to_string(count)),
                                  {.size = 24, .color = gColor::deepYellow, .width = 380}),
                          {-150 + effect->bounds().width(), 120}, anchor::left);
             }}});
    hub.page.add(list, {375, 545});
    hub.page.add(newText("*提升VIP等級可額外獲得次數", {.size = 24}), {375, 1075});
}

// Shows the servant offered for joining the player group, or for following the fan page in the
// build that has one. Both variants share the pictures down to the frame and part at the note.
void groupWelfare(Hub& hub, int index) {
    (void)index;
    ActiveViewModel& model = hub.model;
    const bool isFan = isFanPageGame();
    addTitle(hub, isFan ? "assets/image/title/titleFacebook.png" : "assets/image/title/title117.png");
    Group& page = hub.page;
    addBackground(hub, "assets/image/bg/bg175.jpg");
    page.add(newImage("assets/image/light/light9.png"), {375, 420});
    page.add(newImage("assets/image/bg/bg179.png"), {375, 200});
    page.add(newImage(isFan ? "assets/image/tip/faceBook.png" : "assets/image/tip/tip119.png"), {375, 150});
    page.add(servantFigure::createFullBody(23), {375, 470})->setScale(1.2);
    page.add(newImage("assets/image/bg/bg161.png"), {375, 790});
    const auto servants = page.add(newImage("assets/image/tip/tip120.png"), {320, 790});
    // Placed 5 past the right edge of the centred image: were it 200 wide, the number would stand
    // at 320 + 100 + 5 = 425.
    page.add(gUI::createNumImg(24, {.imgType = 28}), {servants->x + servants->bounds().width() / 2 + 5, 790});
    page.add(newImage("assets/image/bg/bg177.png"), {375, 850});
    page.add(newImage("assets/image/bg/bg177.png"), {375, 1050});
    page.add(newImage("assets/image/tip/tip121.png"), {375, 850});
    page.add(newImage("assets/image/bg/bg176.png"), {375, 950});
    if (isFan) {
        addNote(page, "按讚並追蹤粉絲專頁，再私訊客服，即可領取門客兌換碼。", 900);
        // Without a fan page the note stands alone.
        if (model.hasFanPage()) addFanPageBox(page, {375, 1000});
        return;
    }
    addNote(page, "加入官方玩家群，群公告中附有門客兌換碼，兌換即可招得門客。", 900);
    page.add(newImage("assets/image/box/box65.png"), {280, 990});
    page.add(newText("官方QQ群：" + model.groupNumber(), {.size = 30}), {280, 990});
    const auto copy = page.add(gUI::createCommonButton({.path = "assets/image/button/btn20.png",
                                                        .pathOver = "assets/image/button/btn20_over.png"}),
                               {590, 990});
    copy->add(newImage("assets/image/tip/tip118.png"));
    // The number is captured by value, so the press copies the same number that the label beside
    // it was built with.
    copy->btn->onRelease = {page, [number = model.groupNumber()] {
                                gMusic().playEffect("button");
                                gUI::toast("已復制群號");
                                gFunc::copyToClipboard(number);
                            }};
}

// The counterpart of groupWelfare with a wife as the gift: the fan page build gets the note and
// the box, the others the name of the official account from the model's data.
void weChatWelfare(Hub& hub, int index) {
    (void)index;
    const bool isFan = isFanPageGame();
    addTitle(hub, isFan ? "assets/image/title/titleFacebook.png" : "assets/image/title/title188.png");
    Group& page = hub.page;
    addBackground(hub, "assets/image/bg/bg257.jpg");
    const auto wife = page.add(wifeFigure::createFullBody(25), {375, 480});
    wife->setScale(0.65);
    // The mask has a y of its own and is shifted apart from the figure.
    wife->setMask("assets/image/other/mask2.jpg").y = 450;
    page.add(newImage(isFan ? "assets/image/tip/faceBook_1.png" : "assets/image/tip/tip177.png"), {375, 150});
    if (isFan) {
        addNote(page, "按讚並追蹤粉絲專頁，再私訊客服，即可領取紅顏兌換碼。", 900);
        addFanPageBox(page, {375, 1000});
        return;
    }
    addNote(page, "關注官方公眾號後，點擊其中的福利入口，即可迎娶這位紅顏。", 900);
    page.add(newImage("assets/image/box/box124.png"), {375, 1000});
    page.add(newText(hub.model.data.wxChat, {.size = 30}), {375, 1000});
}

// Lists the locked features first and the unlocked ones below. A running y carries the layout from
// one block to the next, and an empty block is left out with its heading and plate.
void createUnlock(Hub& hub, int index) {
    (void)index;
    addTitle(hub, "assets/image/title/title168.png");
    addBackground(hub, "assets/image/bg/bg168.jpg");
    const auto view =
        hub.page.add(newScrollView({.size = {750, 1000}, .padding = {0, 20, 0, 0}}), {375, 80}, anchor::top);
    const ActiveViewModel::UnlockTable table = hub.model.getUnlockTable();
    double y = 50;
    if (!table.locked.empty()) {
        view->add(newImage("assets/image/tip/tip155.png"), {375, 75});
        y = 100;
        for (const SceneUnlock* row : table.locked) addUnlockRow(*view, *row, false, y);
        // Runs after the loop, when y is the end of the block. Two locked rows end at 360, so the
        // plate spans 50 to 360.
        addPlate(*view, 50, y, true);
        // Leaves a gap before the next block; after two locked rows it starts at 440. With nothing
        // locked it starts at 50.
        y += 80;
    }
    if (!table.met.empty()) {
        // Kept apart because y moves on with the rows, while the plate needs the start of the
        // block afterwards.
        const double top = y;
        view->add(newImage("assets/image/tip/tip156.png"), {375, top - 10});
        view->add(newImage("assets/image/other/rule6.png"), {121, top - 10});
        view->add(newImage("assets/image/other/rule6.png"), {630, top - 10})->xScale = -1;
        y = top + 50;
        for (const SceneUnlock* row : table.met) addUnlockRow(*view, *row, true, y);
        addPlate(*view, top, y, false);
    }
}

}  // namespace tavorin::active
