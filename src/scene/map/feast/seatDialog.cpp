/*
 * Offers the ways to take a seat at another player's feast and plays out the result. A row's
 * position in the table doubles as its join type, and is carried from the row's button through the
 * request to the handling of the reply. The checks before sending save a request that the player
 * cannot pay for or has no visits left for. On the reply the dialog removes itself, and the
 * follow-up scene goes on in the house that held it.
 */
#include "scene/map/feast/seatDialog.h"

#include "data/serverData.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/propModel.h"
#include "model/userModel.h"
#include "scene/map/feast/guestScenes.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Size rowSize{610, 190};
constexpr double rowGap = 15;

// Positions up to `richGoldGift` are paid in gold and the later ones with a prop. newRow and join
// both ask here, so the price shown and the price checked stay of one kind.
bool costsGold(int position) {
    return position <= static_cast<int>(JoinType::richGoldGift);
}

}  // namespace

Ref<Group> newGoldBar() {
    auto bar = newGroup();
    bar->add(newImage("assets/image/progress/progress1_bg1.png"));
    const auto icon = bar->add(newImage("assets/image/res/4.png"));
    // Puts the icon 10 inside the bar's left end; the background must stay the first child, as its
    // width is measured here.
    icon->x = -bar->children().front()->width() / 2 + 10;
    bar->add(newText(std::to_string(userModel().data.gold), {.size = 22, .color = gColor::lightWhite}));
    return bar;
}

SeatDialog::SeatDialog(FeastScene& scene, Options options) : Popup(0.7), scene_(scene), options_(std::move(options)) {
    const Point centre = screen::center - Point(0, 50);
    const auto box = panel().add(gUI::createCommonBox(700, 1020), centre);
    box->addTitle(picturePath("title/6.png"));
    box->btnClose->onRelease = closeAction();
    box->add(newGoldBar(), {0, -440});
    box->add(ui::newSprite9Image("assets/image/image9/image28.png", {640, 860}), {0, 25});

    const auto& rows = serverData().table<FeastJoinRow>();
    // Centres the stack of rows on y = 25, the middle of the backing plate. Four rows take 4 × 205
    // - 15 = 805, so the first centre is 25 - 402.5 + 95 = -282.5 and the others follow 205 apart,
    // down to 332.5.
    const double top = 25 - (rows.size() * (rowSize.height + rowGap) - rowGap) / 2 + rowSize.height / 2;
    int position = 0;
    for (const FeastJoinRow& row : rows) {
        const double y = top + position * (rowSize.height + rowGap);
        // `y` has used the position counted from 0; the row is given it counted from 1, to match
        // JoinType.
        box->add(newRow(row, ++position), {0, y});
    }
    popIn();
}

Ref<Group> SeatDialog::newRow(const FeastJoinRow& row, int position) {
    const Color amountInk = gColor::deepYellow;
    // A row without a cost falls back to a default tuple, so front() is not called on an empty
    // list.
    const AwardTuple cost = row.joinFormat.empty() ? AwardTuple{} : row.joinFormat.front();
    const bool isDisruption = position == static_cast<int>(JoinType::disruption);
    auto plate = newGroup();
    plate->add(ui::newSprite9Image("assets/image/image9/image21.png", rowSize));
    if (costsGold(position)) {
        plate->add(newImage(position == 1 ? "assets/image/scene/alliance/other/gold1.png"
                                          : "assets/image/scene/alliance/other/gold3.png"),
                   {-220, 0});
    } else {
        const auto icon = plate->add(gUI::createIconWithNumNotTap(cost), {-220, 0});
        if (icon->txtNum) icon->txtNum->isVisible = false;
    }
    plate->add(newText(row.name, {.size = 28, .color = gColor::yellow}), {-130, -50}, anchor::left);

    const auto costLine = plate->add(newGroup(), {-130, 0});
    const auto label = costLine->add(newText("花費：", {.size = 22}), {0, 0}, anchor::left);
    if (costsGold(position)) {
        const auto gold = costLine->add(newImage("assets/image/res/4.png"), {label->width() + 20, 0});
        costLine->add(newText(std::to_string(cost.amount), {.size = 22, .color = amountInk}), {gold->x + 26, 0},
                      anchor::left);
    } else {
        costLine->add(newText(fmt::format("{} x{}", PropModel::getPropName(cost.id), cost.amount),
                              {.size = 22, .color = amountInk}),
                      {label->width(), 0}, anchor::left);
    }

    const auto effect = plate->add(newText("效果：", {.size = 22}), {-130, 50}, anchor::left);
    const std::string score = isDisruption ? "宴會分數 " : "宴會分數 +";
    // Each piece of the line starts where the one before it ends, so the texts are measured as
    // they are added.
    const auto scoreLabel = plate->add(newText(score, {.size = 22}), {-130 + effect->width(), 50}, anchor::left);
    plate->add(
        newText(std::to_string(row.holdScore), {.size = 22, .color = isDisruption ? gColor::red : gColor::green}),
        {scoreLabel->x + scoreLabel->width(), 50}, anchor::left);

    plate->add(gUI::createCommonButton({.text = isDisruption ? "搗亂" : "赴宴",
                                        .width = 151,
                                        .btnType = isDisruption ? 13 : 36,
                                        .colorHex = "e0f4fe",
                                        .onRelease = gUI::withClick({*this, [this, position] { join(position); }})}),
               {205, 40});
    return plate;
}

// Checks the cost first, then the visits left, and sends the request if both pass. A position
// without a row ends the tap with no message.
void SeatDialog::join(int position) {
    const FeastJoinRow* row = serverData().table<FeastJoinRow>().at(position);
    if (!row) return;
    const AwardTuple cost = row->joinFormat.empty() ? AwardTuple{} : row->joinFormat.front();
    if (costsGold(position)) {
        // Having exactly the price is enough.
        if (userModel().data.gold < cost.amount) {
            gUI::gotoRecharge();
            return;
        }
    } else if (userModel().getCurNumber(cost) <= 0) {
        gUI::toast("道具不足！");
        return;
    }
    if (scene_.model.visitsLeft() <= 0) {
        gUI::toast("赴宴次數不足！");
        return;
    }
    scene_.model.reqJoinFeast(
        {.deskIndex = options_.deskIndex,
         .iFoodType = position,
         .userID = options_.userID,
         .holdTime = options_.holdTime,
         .consumeFormort = row->joinFormat},
        {*this, [this, position](bool isMine, const Awards& awards) { joined(position, isMine, awards); }});
}

// Handles the reply: the seat was lost to somebody else, was disrupted, or was joined with a gift.
// In each case `onDone` runs at the very end, after the message or the animation.
void SeatDialog::joined(int position, bool isMine, const Awards& awards) {
    // The house, the callback and the nodes are copied into locals ahead of remove(), since what
    // follows must not depend on the dialog or its `options_`.
    Group& house = *parent();
    const Action done = options_.onDone;
    if (!isMine) {
        // The dialog stays up beneath this message and closes on OK, passing `done` on to the
        // closing.
        gUI::showTextOption({.texts = {"該席位已被占用！"},
                             .showType = gUI::ShowType::okOnly,
                             .okListener = {*this, [this, done] { popOut(done); }}});
        return;
    }
    const Ref<Node> seat = options_.obj;
    const Ref<Node> hand = options_.imgGuide;
    const FeastInfo host = scene_.model.data().feastInfo;
    remove();
    // A disruption uses both the seat and the hand without a null check, so the opener must supply
    // them in `Options`. The action belongs to the house, because the dialog has already been
    // removed by now.
    if (position == static_cast<int>(JoinType::disruption)) {
        hand->isVisible = false;
        shakeSeat(house, *seat, {house, [done] {
                                     gUI::toast("搗亂成功！");
                                     done();
                                 }});
        return;
    }
    // The thanks come from the host, whose name and look were copied before the removal.
    showThanks(house, {.name = host.hostName, .look = host.look, .tAward = awards}, done);
}

}  // namespace tavorin::feast
