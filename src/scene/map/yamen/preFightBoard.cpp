/*
 * Shows the board a player sees before a duel: the rival's servants as cards above, the player's
 * own servant with its bonuses and health below. The rival's half is drawn once from the model's
 * fight info, while the own half sits in one group that is thrown away and drawn again after the
 * buff shop reports back. Tapping a card sends the fight request, and its reply replaces the board
 * with the fight animations. The board takes the place of the main view, so leaving it by the back
 * button has to create that view again and restore its music.
 */
#include <fmt/format.h>

#include <cstdint>

#include "engine/input/press.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/yamen/hallParts.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::yamen {
namespace {

// The centres stand 240 apart, the width of a card's background, so neighbouring cards touch
// without a gap.
constexpr std::array cardX = {135.0, 375.0, 615.0};
constexpr double cardY = 420;
constexpr double panelTop = 640;

constexpr double glowAlpha = 0.8;

/// A rival card's glow comes and goes while the card waits.
void pulseGlow(Node& glow) {
    // This runs again after each hover change, so the running chain is cancelled first; otherwise
    // endless chains would pile up on one node. Setting the alpha afterwards makes the first leg a
    // full fade from 0.8 to 0, wherever the old chain had stopped.
    tween::cancel(glow);
    glow.alpha = glowAlpha;
    tween::chain(glow, {{.alpha = 0, .time = 800ms}, {.alpha = glowAlpha, .time = 800ms}}, endless);
}

// Stops the endless chain at full glow; pulseGlow has to be called to set it going again.
void holdGlow(Node& glow) {
    tween::cancel(glow);
    glow.alpha = glowAlpha;
}

std::string scoreLine(std::string_view name, Amount score) {
    return fmt::format("{}（分數：{}）", name, score);
}

Ref<Group> valueLine(std::string_view label, std::string_view value) {
    return gUI::createLabelledValue(label, value, gColor::green, gColor::color3, 24);
}

// The stage, the top bar and the rival's cards are built once in the constructor. Whatever a
// purchase may change belongs in own_, since refreshOwn rebuilds nothing else.
class PreFightBoard final : public Group {
public:
    PreFightBoard(ArenaScreens& screens, std::optional<bool> showShop) : screens_(screens) {
        // The mask goes in first and blocks touches, so that taps beside the board's own controls
        // do not reach what lies behind it.
        add(ui::newMaskLayer(1))->blockTouches();
        addStage();
        addTopBar();
        addRival();
        // The group has to exist before refreshOwn fills it and before the shop opens, because the
        // shop's callback calls refreshOwn too.
        own_ = add(newGroup());
        refreshOwn();
        // An empty optional does not compare equal to false, so the shop opens by itself only when
        // false is passed explicitly; true and no value both leave it closed.
        if (showShop == false) openShop();
    }

private:
    YamenViewModel& model() { return screens_.model(); }

    void addTopBar() {
        add(newImage("assets/image/box/box39.png", {screen::width, 110}), {screen::center.x, 0}, anchor::top);
        add(newImage("assets/image/bg/bg125.png", {screen::width, 16}), {screen::center.x, 110}, anchor::top);
        add(newImage("assets/image/title/title78.png"), {screen::center.x, 52});
        insertWithTag("btnBack",
                      ui::newButton({.image = "assets/image/button/btn67.png",
                                     .onRelease = gUI::withClick({*this, [this] { back(); }})}),
                      {694, 52});
    }

    // The reference is copied out first because remove() may end the board's life, after which
    // screens_ must not be read. The main view was taken down when the board opened, so it is
    // created afresh here.
    void back() {
        ArenaScreens& screens = screens_;
        remove();
        gMusic().rePlayBGM("yamen");
        screens.createMainView();
    }

    void addStage() {
        add(newImage("assets/image/bg/yamen/yamen_bg1.jpg", {screen::width, 560}), {screen::center.x, 110},
            anchor::top);
        add(newImage("assets/image/bg/yamen/yamen_bg11.png", {screen::width, 560}), {screen::center.x, 110},
            anchor::top);
        const auto glow = add(newImage("assets/image/bg/yamen/yamen_bg2.png"), {screen::center.x, 400});
        animations::breathingScale(*glow, {.showScale = 1, .hideScale = 0.9});
        add(newImage("assets/image/bg/yamen/yamen_bg10.png", {screen::width, 700}), {screen::center.x, panelTop},
            anchor::top);
        add(ui::newSprite9Image("assets/image/image9/image63.png", {screen::width, 80}), {screen::center.x, 150})
            ->alpha = 0.3;
        add(ui::newSprite9Image("assets/image/image9/image62.png", {screen::width, 60}), {screen::center.x, panelTop})
            ->alpha = 0.3;
    }

    void addRival() {
        const RivalSide& rival = model().data.fightInfo.enemyInfo;
        if (model().variant.hasRivalScore) {
            add(newText(scoreLine(model().rivalName(), rival.yamenIntegral), {.size = 26, .color = gColor::yellow}),
                {30, 150}, anchor::left);
        } else {
            add(ui::newStrokeText(model().rivalName(),
                                  {.size = 26, .color = gColor::yellow, .strokeColor = gColor::black}),
                {20, 150}, anchor::left);
        }
        // The count ends short of the frame, however many servants it counts, and its caption stands before it.
        constexpr double countRight = 728;
        // The first number is the servants still standing: 20 servants with 3 dead read 17/20. The
        // subtraction is done in 64 bits.
        const auto count =
            add(gUI::createNumImg(
                    fmt::format("{}/{}", std::int64_t{rival.servantNum} - rival.deadServantNum, rival.servantNum),
                    {.imgType = 21}),
                {0, 150});
        // The width depends on the digits, so x can be set only after the image is made. A count
        // 100 wide starts at 628, and the caption's right edge then lies at 620.
        count->x = countRight - count->bounds().width();
        add(newImage("assets/image/tip/tip80.png"), {count->x - 8, 150}, anchor::right);
        // Slots count from 1, and the same number goes into the card's tag and the fight request.
        // A slot whose servantID is 0 gets no card, but the others keep their places. cardX has
        // three entries, so a filled slot must lie between 1 and 3.
        for (int slot = 1; slot <= std::ssize(rival.servants); ++slot) {
            const RivalSlot& each = rival.servants[static_cast<std::size_t>(slot - 1)];
            if (each.servantID != 0) addCard(slot, each);
        }
    }

    void addCard(int slot, const RivalSlot& servant) {
        const auto card = insertWithTag(fmt::format("rivalCard{}", slot), newGroup(),
                                        {cardX[static_cast<std::size_t>(slot - 1)], cardY});
        // Backgrounds are asked for by the numbers 1 to 3 alone, so a frameID of 0 shows picture 1
        // and one of 7 shows picture 3.
        card->add(
            newImage(fmt::format("assets/image/servant/cardBg/{}.png", std::clamp(servant.frameID, 1, 3)), {240, 250}));
        const auto body = card->add(servantFigure::createHalfBody(servant.servantID), {0, 10});
        body->setColor(Color::grey(0.9));
        const auto frame = card->add(ui::newSprite9Image("assets/image/image9/image64.png", {244, 254}));
        pulseGlow(*frame);
        card->add(newText(fmt::format("Lv.{}", servant.lv), {.size = 22, .color = gColor::lightWhite}), {0, 105},
                  anchor::center);
        gFunc::touchRelease(*card, gUI::withClick({*this, [this, slot] { onCard(slot); }}));
        // The servant steps out of the shade while the card is held, under a glow that stands still.
        trackPress(*card, {.onHover = {*body,
                                       [body = body.get(), frame = frame.get()](bool isInside) {
                                           body->setColor(Color::grey(isInside ? 1 : 0.9));
                                           isInside ? holdGlow(*frame) : pulseGlow(*frame);
                                       }},
                           .onEnd = {*body, [body = body.get(), frame = frame.get()] {
                                         // The end of a press brings back both the shade and the
                                         // pulse, whatever state the last hover change left them
                                         // in.
                                         body->setColor(Color::grey(0.9));
                                         pulseGlow(*frame);
                                     }}});
    }

    // The question comes up only before the first success of a duel, when no bonus has been bought
    // and no rival servant has fallen. With buyLevel 0 and one servant down, the fight starts at
    // once.
    void onCard(int slot) {
        const FightInfo& info = model().data.fightInfo;
        if (info.myInfo.buyLevel == 0 && info.enemyInfo.deadServantNum == 0) {
            gUI::showTextOption({.texts = {"未購買臨時屬性加成，是否繼續戰斗？"},
                                 .okListener = {*this, [this, slot] { fight(slot); }}});
            return;
        }
        fight(slot);
    }

    // The board stays up until the request is answered. The reply reaches the screens through its
    // own captured reference, because the board may be gone once remove() has run.
    void fight(int slot) {
        ArenaScreens& screens = screens_;
        model().reqFight(slot, {*this, [this, &screens](bool isOver) {
                                    remove();
                                    screens.fightAnimations(isOver);
                                }});
    }

    // Clears the group and builds it again from the model, so it can be called any number of times
    // without doubling nodes or tags. The constructor uses it for the first drawing and the shop's
    // callback for later ones.
    void refreshOwn() {
        own_->clear();
        const FightInfo& fight = model().data.fightInfo;
        const OwnSide& own = fight.myInfo;
        Group& panel = *own_;
        // The name in stroked yellow, the score after it a little smaller.
        const auto nick =
            panel.add(ui::newStrokeText(userModel().data.nickName,
                                        {.size = 26, .color = gColor::yellow, .strokeColor = gColor::black}),
                      {30, panelTop + 40}, anchor::left);
        // The nickname is anchored at its left, so x plus width is its right edge and a longer
        // name pushes the score along instead of running under it.
        panel.add(
            newText(fmt::format("（分數：{}）", model().data.yamenIntegral), {.size = 24, .color = gColor::yellow}),
            {nick->x + nick->width(), panelTop + 40}, anchor::left);
        const auto body = panel.add(servantFigure::createFullBody(own.sModel.servantID), {210, 1010});
        body->setScale(1.1);
        panel.add(newText(fmt::format("{}（等級：{}）", own.sModel.name, own.sModel.lv), {.size = 26}),
                  {30, panelTop + 90}, anchor::left);
        addBuffButton(panel, own);
        // Both the user's own switch and the arena variant have to allow the button; otherwise it
        // is left out altogether, unlike a locked one, which is shown in grey.
        if (userModel().data.isOneKeyYamen && model().variant.hasOneKey) addOneKey(panel);
        // The count of fallen rivals appears from the first one on, so a fresh duel shows no zero.
        if (fight.enemyInfo.deadServantNum > 0) {
            panel.add(ui::newSprite9Image("assets/image/image9/image65.png", {220, 50}), {590, panelTop + 40});
            panel.add(gUI::createNumImg(fight.enemyInfo.deadServantNum, {.imgType = 20}), {520, panelTop + 40});
            panel.add(newImage("assets/image/tip/tip60.png"), {620, panelTop + 40});
        }
        panel.add(valueLine("綜合資質：", std::to_string(own.sModel.getBookTotalAttr())), {430, panelTop + 130});
        panel.add(valueLine("攻擊加成：", fmt::format("{}%", own.fightAdd)), {430, panelTop + 170});
        panel.add(valueLine("技能加成：", fmt::format("{}%", own.skillAdd)), {430, panelTop + 210});
        // The conversion comes before the division, so fractions survive: 300 of 1200 gives 25, 1
        // of 8 gives 12.5. A maxHP of 0 gives an empty bar rather than a division by zero.
        const double percent =
            own.maxHP > 0 ? static_cast<double>(own.curHP) * 100 / static_cast<double>(own.maxHP) : 0;
        panel.add(newImage("assets/image/progress/progress9_bg.png"), {screen::center.x, 1300});
        panel
            .add(ui::newProgress({.path = "assets/image/progress/progress9.png", .value = percent}),
                 {screen::center.x, 1300})
            ->setAnchor(anchor::center);
        panel.add(ui::newStrokeText(fmt::format("{}/{}", own.curHP, own.maxHP),
                                    {.size = 22, .color = gColor::white, .strokeColor = gColor::black}),
                  {screen::center.x, 1300}, anchor::center);
    }

    void addBuffButton(Group& panel, const OwnSide& own) {
        const Point place{620, panelTop + 320};
        const auto button =
            panel.insertWithTag("btnBuff",
                                ui::newButton({.image = "assets/image/button/btn30.png",
                                               .over = "assets/image/button/btn30_over.png",
                                               .onRelease = gUI::withClick({*this, [this] { openShop(); }})}),
                                place);
        // While no bonus is bought, the button's pressed picture fades in and out over it as a
        // hint. After a purchase the shop's callback rebuilds the panel, and with buyLevel above 0
        // the hint is not added again.
        if (own.buyLevel == 0) {
            const auto lit = panel.add(newImage("assets/image/button/btn30_over.png"), place);
            tween::chain(*lit, {{.alpha = 0, .time = 800ms}, {.alpha = 1, .time = 800ms}}, endless);
        }
        panel.add(newImage("assets/image/tip/tip59.png"), place + Point(0, 60));
    }

    void addOneKey(Group& panel) {
        const YamenData& data = model().data;
        // A missing oneKeyNeedVIP counts as 0, so it asks for no VIP level.
        const bool isLocked = data.isOpenOnekey == 0 || userModel().data.vipLV < data.oneKeyNeedVIP.value_or(0);
        const auto button =
            panel.insertWithTag("btnOneKey",
                                ui::newButton({.image = "assets/image/button/btn123.png",
                                               .over = "assets/image/button/btn123_over.png",
                                               .onRelease = gUI::withClick({*this, [this] { onOneKey(); }})}),
                                {620, panelTop + 460});
        // Grey only marks the lock. The release handler stays in place, so that a tap can still
        // tell the player the reason.
        button->setGray(isLocked);
    }

    // Repeats the checks behind the grey look, this time to explain them. The closed feature is
    // tested first, so a player who also lacks the VIP level is not told to raise it for something
    // that cannot be used now.
    void onOneKey() {
        const YamenData& data = model().data;
        if (data.isOpenOnekey == 0) return void(gUI::toast("沖榜即將結束，一鍵功能無法使用"));
        const int needVIP = data.oneKeyNeedVIP.value_or(0);
        if (userModel().data.vipLV < needVIP)
            return void(gUI::toast(fmt::format("解鎖條件：VIP等級達到VIP{}", needVIP)));
        add(createOneKeyView(screens_, *this, data.fightInfo.myInfo.sModel.servantID));
    }

    // The callback redraws the player's half alone; the rival's cards keep their running glow.
    void openShop() {
        add(createBuffShopView(screens_, {*this, [this] { refreshOwn(); }}));
    }

    ArenaScreens& screens_;
    Ref<Group> own_;
};

}  // namespace

// Switches the music and takes the main view down before the board goes in; back() undoes both
// steps.
void openPreFightBoard(ArenaScreens& screens, std::optional<bool> showShop) {
    gMusic().rePlayBGM("yamenFight");
    screens.removeMainView();
    screens.view().insertWithTag("preFightBoard", make<PreFightBoard>(screens, showShop));
}

}  // namespace tavorin::yamen
