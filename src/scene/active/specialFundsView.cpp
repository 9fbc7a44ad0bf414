/*
 * Lists the funds on sale with their daily reward, discount and price, and sells them for gold.
 * The model must have been filled by its enter request; creation then sorts the funds and builds a
 * row for each. A purchase passes the VIP and gold checks, goes to the server through the model,
 * and on success swaps the row's button for a stamp before a dialog points the player to the place
 * where the rewards are collected.
 */
#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/active/specialFundsViewModel.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr double rowHeight = 360;
constexpr Size listSize{710, 900};
constexpr Color headColor = gColor::yellow2;

class SpecialFundsView final : public View<SpecialFundsViewModel> {
    void create() override {
        // Has to come before the rows are made, since they read `tInfo` by position: funds still
        // to be bought come first, bought ones last.
        model_->getSortFundsIndex();
        // One span for the whole screen, from the earliest start to the latest end, so the
        // countdown runs to the end of the last window and not to that of a particular fund.
        const auto [start, end] = SpecialFundsViewModel::getActiveTime();
        add(newImage("assets/image/active/fundsBg.jpg"), screen::center);
        add(newImage("assets/image/active/fundsHead.png"), {screen::width / 2, 250});
        add(newText(fmt::format("{}-{}", timelib::formatDate(start), timelib::formatDate(end)),
                    {.size = 24, .color = headColor}),
            {screen::width / 2, 225});
        const auto left = add(newText("剩余時間：", {.size = 24, .color = headColor}), {200, 265}, anchor::left);
        const auto count =
            add(newText("", {.size = 24, .color = headColor}), {200 + left->bounds().width(), 265}, anchor::left);
        gFunc::countDown(count, end, {*this, [] {
                                          gUI::showTextOption({.texts = {"超值基金活動已結束"},
                                                               .showType = gUI::ShowType::okOnly,
                                                               .okListener = {userModel(), [] { gUI::homeORmap(); }}});
                                      }});
        add(newText(fmt::format("當前元寶：{}", userModel().data.gold), {.size = 24, .color = headColor}),
            {screen::width / 2, 305});

        const auto list = gUI::createRowView({.width = listSize.width,
                                              .height = listSize.height,
                                              .rowHeight = rowHeight,
                                              .rowNum = static_cast<int>(model_->data.tInfo.size()),
                                              .isTableView = true,
                                              .createItemFunc = {*this, [this](Group& row, int index) {
                                                                     // The row view counts from 1 and the vector from 0:
                                                                     // row 1 shows `tInfo[0]`.
                                                                     fillRow(row, model_->data.tInfo[index - 1]);
                                                                 }}});
        // Placed by its middle: half of the 900 height below 350 gives 800, which leaves the space
        // above 350 to the heading texts.
        add(list, {screen::width / 2, 350 + listSize.height / 2});
        add(ui::newButton({.image = "assets/image/button/btn18.png",
                           .over = "assets/image/button/btn18_over.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 60});
    }

    // Draws one fund from left to right: the reward icon with its VIP badge, the texts and the
    // price, then the stamp or the button. Coordinates are relative to the row, with x counted
    // from its centre line.
    void fillRow(Group& row, const SpecialFundRow& fund) {
        row.add(ui::newSprite9Image("assets/image/image9/image28.png", {listSize.width - 10, rowHeight - 14}, 20),
                {0, rowHeight / 2});
        row.add(ui::newStrokeText(fmt::format("{}天{}", fund.foundDay, fund.foundationName),
                                  {.size = 28, .color = gColor::hex("FFD700"), .strokeColor = gColor::hex("781306")}),
                {0, 40});
        // The icon and the text show the first reward tuple; a fund without any falls back to a
        // default tuple instead of reading an empty list.
        const AwardTuple daily = fund.rewadFormat.empty() ? AwardTuple{} : fund.rewadFormat.front();
        const Point iconPlace{-240, 170};
        row.add(gUI::createIconWithNum(daily), iconPlace);
        row.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = endless}), iconPlace);
        row.add(newImage("assets/image/active/vipBadge.png"), iconPlace + Point(-30, -45));
        row.add(gUI::createNumImg(fund.VIPLimit, {.imgType = 4}), iconPlace + Point(-18, -45));

        const double textX = -150;
        row.add(newText(fmt::format("效果：連續{}天，每天獲得{}", fund.foundDay,
                                    SpecialFundsViewModel::getAwardName(daily)),
                        {.size = 22, .color = gColor::lightWhite, .width = 430}),
                {textX, 110}, anchor::left);
        row.add(newText(fmt::format("折扣：{}折", fund.percentValue), {.size = 22, .color = gColor::lightWhite}),
                {textX, 170}, anchor::left);
        // Picture, number and gold icon are chained by their measured widths, so a price with more
        // digits moves the icon to the right instead of running under it.
        const auto price = row.add(newImage("assets/image/active/fundsPrice.png"), {textX, 230}, anchor::left);
        const auto amount = row.add(gUI::createNumImg(static_cast<double>(fund.nowValue), {.imgType = 12}),
                                    {textX + price->bounds().width() + 10, 230});
        row.add(gUI::createAwardIcon(AwardTuple::of(PlayerValue::gold, fund.nowValue), 44),
                {amount->x + amount->bounds().width() + 30, 230});

        const Point buyPlace{250, 290};
        const bool isBought = model_->getIsBuyFoun(fund.founID);
        // Added in both cases: for a bought fund it shows at once, for the others it waits at the
        // button's place until `buy` stamps it.
        const auto stamp = row.add(gUI::newClaimStamp(isBought, 1.3), buyPlace);
        stamp->setPicture("assets/image/tip/tip160.png");
        // A bought fund gets no button, so it cannot be bought again from its row.
        if (isBought) return;
        const auto button = row.add(gUI::createCommonButton({.text = "購買"}), buyPlace);
        // The fund is captured as a copy, because `tInfo` is cleared and filled again on each
        // entry and a reference into it would then dangle. The button is a plain pointer, valid as
        // long as the row that owns the handler keeps it.
        button->btn->onRelease =
            gFunc::oneAtATime(row, {row, [this, fund, stamp, button = button.get()] { buy(fund, *button, stamp); }});
    }

    void buy(const SpecialFundRow& fund, Node& button, const Ref<gUI::ClaimStamp>& stamp) {
        gMusic().playEffect("button");
        const PlayerData& player = userModel().data;
        // VIP level comes before gold: a player short of both is told about the level and is not
        // sent to the store. Meeting either limit exactly is enough.
        if (player.vipLV < fund.VIPLimit) return void(gUI::toast("VIP未達到購買要求"));
        if (player.gold < fund.nowValue) return void(gUI::gotoRecharge());
        model_->reqBuy(
            fund.founID,
            {button, [&button, stamp] {
                 // Hidden rather than removed, so the node to which this action is bound stays in
                 // the row.
                 button.isVisible = false;
                 // The award list is empty because the purchase itself hands out nothing; the
                 // rewards are collected on the mission screen. The stamp is held for 300 ms, then
                 // the dialog offers the way there.
                 stamp->stampWithAwards(
                     {}, {.hold = 300ms,
                          .done = {userModel(), [] {
                                       gUI::showTextOption(
                                           {.texts = {"購買成功，請大人前往任務/基金中領取"},
                                            .showType = gUI::ShowType::okOnly,
                                            .okText = "前往",
                                            .okListener = {userModel(), [] { gFunc::gotoScene("home.missionView"); }}});
                                   }}});
             }});
    }
};

const SceneEntry<SpecialFundsView> entry{"active.specialFundsView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::active
