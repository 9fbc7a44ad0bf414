/*
 * Lists the player's past feasts on one tab and the players who disrupted them on the other.
 * Switching tabs clears list_ and builds a new row view, whose rows are drawn from the view-model
 * by index. An enemy who is holding a feast gets a button that requests entry, opens the house and
 * closes this popup.
 */
#include "scene/map/feast/feastMessages.h"

#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "model/userModel.h"
#include "scene/map/feast/feastHouse.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Size listSize{630, 720};
constexpr double rowHeight = 180;
constexpr double textX = -225;

// Row positions are measured from the row's centre, so half the row height less 4 puts the
// dividing line at 86, just inside the lower edge.
void frameRow(Group& row, int index) {
    row.add(gUI::createPlaceBadge(index, {.hasMedals = false}), {-275, -40});
    row.add(newImage("assets/image/other/line.png"), {0, rowHeight / 2 - 4});
}

}  // namespace

FeastMessages::FeastMessages(FeastScene& scene) : Popup(0.7), scene_(scene) {
    const auto box = panel().add(gUI::createCommonBox(700, 920), screen::center);
    box->addTitle(picturePath("title/7.png"));
    box->btnClose->onRelease = closeAction();
    box->add(ui::newSprite9Image("assets/image/image9/image27.png", {650, 740}), {0, 40});
    // Must exist before the tabs are made and checked, because their listener runs showPage(),
    // which clears this group.
    list_ = box->add(newGroup(), {0, 40});
    const auto tabs =
        box->add(make<gUI::TabBar>(gUI::TabBar::Options{.listener = {*this, [this](int page) { showPage(page); }}}));
    tabs->addTab("我的宴會", {-110, -375});
    tabs->addTab("仇人信息", {110, -375});
    tabs->check(1);
    popIn();
}

void FeastMessages::showPage(int page) {
    list_->clear();
    const FeastData& data = scene_.model.data();
    const int rows = page == 1 ? std::ssize(data.myFeastListInfo) : std::ssize(data.myEnemyListInfo);
    // The row callback looks its record up in the view-model at each call instead of holding a
    // copy of the list. Row numbers start at 1, so both draw methods subtract 1 to reach the
    // vector's element.
    const auto draw = [this, page](Group& row, int index) {
        page == 1 ? drawPastFeast(row, index) : drawEnemy(row, index);
    };
    list_->add(gUI::createRowView({.width = listSize.width,
                                   .height = listSize.height,
                                   .rowHeight = rowHeight,
                                   .rowNum = rows,
                                   .createItemFunc = {*this, draw},
                                   .emptyText = gUI::emptyListText}));
}

void FeastMessages::drawPastFeast(Group& row, int index) {
    const PastFeast& feast = scene_.model.data().myFeastListInfo[index - 1];
    frameRow(row, index);
    row.add(ui::newMultiText({.texts = {"舉辦了",
                                        {FeastViewModel::getFeastTypeName(feast.type), gColor::deepYellow},
                                        "，共有",
                                        {std::to_string(feast.guests), gColor::green},
                                        "人赴宴，其中",
                                        {std::to_string(feast.disrupters), gColor::red},
                                        "人前來搗亂。"},
                              .size = 26,
                              .width = 500}),
            {textX, -70});
    row.add(newText("舉辦時間：" + feast.holdTime, {.size = 22, .color = gColor::grayYellow}), {textX, 24},
            anchor::left);
    // One signed text serves both the feast score and the points, so the two figures in this line
    // are equal.
    const SignedScore score = signedScore(feast.score);
    row.add(ui::newMultiText(
                {.texts = {"宴會信息：宴會分數", {score.text, score.color}, "   宴會積分", {score.text, score.color}},
                 .size = 22,
                 .width = 500}),
            {textX, 48});
}

void FeastMessages::drawEnemy(Group& row, int index) {
    const Enemy& enemy = scene_.model.data().myEnemyListInfo[index - 1];
    frameRow(row, index);
    row.add(newText(fmt::format("{}(編號：{})", enemy.name, enemy.userID), {.size = 24, .color = gColor::deepYellow}),
            {textX, -62}, anchor::left);
    row.add(newText(timelib::getTimePass(enemy.time), {.size = 20, .color = gColor::grayYellow}), {300, -62},
            anchor::right);
    // Only the first item of the disruption is named. The emptiness check must stay, since front()
    // on an empty vector is undefined, and an empty list simply leaves the name out of the
    // sentence.
    const std::string prop = enemy.disruption.empty() ? "" : userModel().getFormatName(enemy.disruption.front());
    row.add(newText("竟然在我的宴會中放" + prop + "搗亂，把賓客都嚇跑了！", {.size = 24, .width = 500}), {textX, -40},
            anchor::topLeft);
    // Type 0 means that the enemy holds no feast now. The row then says so and ends without a
    // button, as there is nowhere to go.
    const bool isHosting = enemy.feastType > 0;
    row.add(ui::newMultiText(
                {.texts = {"當前開宴信息：",
                           isHosting ? ui::TextPiece{"正在舉辦" + FeastViewModel::getFeastTypeName(enemy.feastType),
                                                     gColor::green}
                                     : ui::TextPiece{"無"}},
                 .size = 22,
                 .width = 360}),
            {textX, 40});
    if (!isHosting) return;
    // The lambda captures the enemy by value, so the button keeps its own userID and opening time
    // even if the view-model's list is replaced while the row is on show.
    row.add(gUI::createCommonButton(
                {.text = "前往", .btnType = 36, .onRelease = gUI::withClick({*this, [this, enemy] { visit(enemy); }})}),
            {220, 52})
        ->setScale(0.8);
}

// The house opens only from the request's callback. This popup removes itself last, because the
// callback still reads scene_ to open the house.
void FeastMessages::visit(const Enemy& enemy) {
    scene_.model.reqIntoFeast(enemy.userID, enemy.openTime, std::nullopt, {*this, [this] {
                                                                               openFeastHouse(scene_);
                                                                               remove();
                                                                           }});
}

}  // namespace tavorin::feast
