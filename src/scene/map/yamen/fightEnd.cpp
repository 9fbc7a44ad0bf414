/*
 * Builds the result cards of an arena fight and the question asked before a one-key fight. The
 * cards read their figures from the model while they are built, so the result must already be
 * stored there, and they share the line builders and the delayed tap. After a normal fight a tap
 * leads to the combo award or straight to the caller's done; after a one-key fight it removes the
 * card and the board and opens the main view.
 */
#include <fmt/format.h>

#include "gamelib/battle/resultCard.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/textDialog.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

constexpr double shade = 0.6;
constexpr Milliseconds tapDelay = 500ms;
constexpr double bandHeight = 220;

/// "衙門分數" and its value, side by side about the middle.
Ref<Group> gainLine(std::string_view label, std::string_view value, Color color, double labelSize = 26,
                    double valueSize = 32) {
    // Both texts hang in an inner group shifted left by half the total width, so the returned
    // group can be placed by its middle. With a label 104 wide and a value 60 wide the total is
    // 104 + 12 + 60 = 176 and the shift is -88.
    const auto line = newGroup();
    const auto inner = line->add(newGroup());
    const auto head =
        inner->add(newText(label, {.size = labelSize, .color = gColor::lightWhite}), {0, 0}, anchor::left);
    const auto amount =
        inner->add(newText(value, {.size = valueSize, .color = color}), {head->width() + 12, 0}, anchor::left);
    inner->x = -(head->width() + 12 + amount->width()) / 2;
    return line;
}

// Not centred by measure as gainLine is: the icon sits at -30 and the number grows rightwards from
// 0. The plus sign is fixed, so this suits gains.
Ref<Group> starLine(Amount stars, double size = 32) {
    const auto line = newGroup();
    line->add(newImage("assets/image/other/6.png"), {-30, 0});
    line->add(newText(fmt::format("+{}", stars), {.size = size, .color = gColor::green}), {0, 0}, anchor::left);
    return line;
}

/// Takes taps only once the card has stood for a moment, so that a tap meant for the fight does not close it.
void showAfterDelay(ResultCard& card, Action onTap) {
    // Held by shared pointer because the timer and the tap handler both use the flag after this
    // function has returned. A tap in the first 500 ms finds it false and is dropped, not queued.
    const auto isReady = std::make_shared<bool>(false);
    after(tapDelay, {card, [isReady] { *isReady = true; }});
    card.show({card, [isReady, onTap] {
                   if (*isReady) onTap();
               }});
}

// Leaves isReached untouched when the model wants no hint, so the caller must start it at false.
// With 7 servants beaten and 10 needed it shows the 7 and a count of 3 to go; at 10 of 10 a single
// picture replaces that line and isReached becomes true.
void addComboHint(ResultCard& card, YamenViewModel& model, double y, bool& isReached) {
    const int dead = model.data.fightInfo.enemyInfo.deadServantNum;
    if (!model.isShowHint(dead)) return;
    const auto hint = card.body().add(newGroup(), {0, y});
    hint->add(newImage("assets/image/tip/tip61.png"), {-40, 0});
    hint->add(gUI::createNumImg(dead, {.imgType = 19}), {60, 0});
    const int need = model.getCurNeedWinNum(dead);
    isReached = dead == need;
    if (isReached) {
        hint->add(newImage("assets/image/tip/tip62.png"), {0, 50});
    } else {
        const auto line = hint->add(newImage("assets/image/tip/tip63.png"), {20, 50});
        // In a wider number: a damaged reply's count of servants beaten may lie anywhere. It leads the line.
        const auto count = hint->add(gUI::createNumImg(static_cast<double>(need) - dead, {.imgType = 19}), {0, 50});
        count->x = line->x - line->width() / 2 - 6 - count->bounds().width();
    }
}

}  // namespace

Ref<Group> createFightEndView(ArenaScreens& screens, Action done) {
    YamenViewModel& model = screens.model();
    const FightInfo& fight = model.data.fightInfo;
    const bool isWon = fight.myInfo.curHP > 0;
    const bool isChase = model.data.fightType == FightType::chase;
    const std::vector<Amount>& result = fight.fighgEffectInfo.result;
    // A result list that is too short reads as 0 instead of being read past its end.
    const auto at = [&result](std::size_t k) { return k < result.size() ? result[k] : 0; };
    // A plain loss gets 220, a chase loss 220 * 1.2 = 264, a plain win 320 and a chase win 364;
    // the extra 100 makes room for the rows that a win adds.
    const double height = bandHeight * (isChase ? 1.2 : 1) + (isWon ? 100 : 0);
    const auto card = make<ResultCard>(ResultCard::Options{
        .isWin = isWon, .particles = isWon ? "assets/particle/4.json" : "", .shade = shade, .height = height});
    // Shared because addComboHint writes it now and the tap callback reads it later. On a loss it
    // stays false, so the tap goes straight to done.
    auto isReached = std::make_shared<bool>(false);
    double y = 80;
    if (isWon) {
        if (isChase) {
            card->body().add(newText("追捕加成：敵方扣分翻倍", {.size = 24, .color = gColor::red}), {0, y},
                             anchor::center);
            y += 40;
        }
        card->body().add(gainLine("衙門分數", fmt::format("+{}", at(1)), gColor::green), {0, y});
        card->body().add(gainLine("書籍經驗", fmt::format("+{}", at(0)), gColor::green), {0, y + 40});
        card->body().add(starLine(at(2)), {0, y + 80});
        addComboHint(*card, model, y + 135, *isReached);
    } else {
        card->body().add(gainLine("衙門分數", std::to_string(at(1)), gColor::red, 28, 28), {0, y});
        card->body().add(newText("請官老爺再接再厲哦", {.size = 26}), {0, y + 50}, anchor::center);
    }
    // Copied now, so the award is asked for with the count that this card was built from, whatever
    // the model holds at the time of the tap.
    const int dead = fight.enemyInfo.deadServantNum;
    showAfterDelay(*card, {*card, [card = card.get(), &screens, isReached, dead, done] {
                               card->remove();
                               if (*isReached) return screens.createComboAwardView(dead, done);
                               done();
                           }});
    return card;
}

namespace {

Ref<Group> confirmLines(const YamenViewModel& model) {
    const auto lines = newGroup();
    lines->add(newText("是否確定使用一鍵緝捕", {.size = 30, .align = Align::center}), {0, -70}, anchor::center);
    lines->add(newText("1.一鍵緝捕將自動挑戰對方第一名門客", {.size = 24, .color = gColor::green}), {0, -20},
               anchor::center);
    lines->add(newText("2.自動獲得連勝獎勵", {.size = 24, .color = gColor::green}), {0, 20}, anchor::center);
    const FightInfo& fight = model.data.fightInfo;
    // The red warning needs both: no boost bought and no servant beaten yet. Either one alone
    // drops it.
    if (fight.myInfo.buyLevel == 0 && fight.enemyInfo.deadServantNum == 0)
        lines->add(newText("未購買臨時屬性加成，是否繼續戰斗？", {.size = 24, .color = gColor::red}), {0, 65},
                   anchor::center);
    return lines;
}

void showOneKeyResult(ArenaScreens& screens, Group& board, int servantID) {
    const YamenViewModel& model = screens.model();
    const OneKeyFightInfo& oneKey = model.data.oneKeyFightInfo;
    const bool isWon = oneKey.num > 0;
    const bool hasReward = oneKey.reward.amount > 0;
    // The tall card is for the reward icon at 320. A win without a reward fits 260, and so does a
    // loss, which shows no reward even if one is set.
    const auto card = screens.view().insertWithTag(
        "oneKeyResult", make<ResultCard>(ResultCard::Options{
                            .isWin = isWon, .shade = shade, .height = isWon && hasReward ? 433.0 : 260.0}));
    Group& body = card->body();
    if (!isWon) {
        body.add(gainLine("衙門分數", std::to_string(oneKey.score), gColor::red, 26, 26), {0, 90});
        body.add(newText("請官老爺再接再厲哦", {.size = 26}), {0, 140}, anchor::center);
    } else {
        const auto multi = ui::newMultiText({.texts = {"大人屬下門客" + ServantModel::getName(servantID) + "戰勝敵方",
                                                       {std::to_string(oneKey.num), gColor::red},
                                                       "名門客"},
                                             .size = 26,
                                             .width = 700});
        body.add(multi, {-multi->width() / 2, 60});
        body.add(gainLine("衙門分數", fmt::format("+{}", oneKey.score), gColor::green, 26, 26), {-170, 120});
        body.add(gainLine("技能經驗", fmt::format("+{}", oneKey.skillExp), gColor::green, 26, 26), {170, 120});
        body.add(starLine(oneKey.waterNum, 26), {-170, 165});
        body.add(gainLine("書籍經驗", fmt::format("+{}", oneKey.bookExp), gColor::green, 26, 26), {170, 165});
        if (model.data.fightType == FightType::chase)
            body.add(newText("追捕加成：敵方扣分翻倍", {.size = 24, .color = gColor::red}), {0, 205}, anchor::center);
        if (hasReward) body.add(gUI::createIconWithNum(oneKey.reward), {0, 320});
    }
    showAfterDelay(*card, {*card, [card = card.get(), &screens, &board] {
                               card->remove();
                               board.remove();
                               screens.createMainView();
                           }});
}

}  // namespace

Ref<Group> createOneKeyView(ArenaScreens& screens, Group& board, int servantID) {
    const auto mask = ui::newMaskLayer(0.6);
    const auto layer = newGroup();
    layer->add(mask)->blockTouches();
    YamenViewModel& model = screens.model();
    gUI::showCusOption({.obj = confirmLines(model),
                        .okListener = {board,
                                       [&screens, &board, &model, layer, servantID] {
                                           // The question's layer goes before the request is sent,
                                           // while the board stays up until the result card is
                                           // tapped.
                                           layer->remove();
                                           model.reqOneKeyFight(servantID, {board, [&screens, &board, servantID] {
                                                                                showOneKeyResult(screens, board,
                                                                                                 servantID);
                                                                            }});
                                       }},
                        .cancelListener = {*layer, [layer] { layer->remove(); }}});
    return layer;
}

}  // namespace tavorin::yamen
