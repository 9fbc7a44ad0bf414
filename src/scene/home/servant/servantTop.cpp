/*
 * Runs the upper part of the screen: figure, stats, progress bar and the buttons for levelling and
 * promotion. show draws whatever servant model it is given, which lets a level-up display a
 * temporary copy. levelUp sends the request; the reply starts countUpFrom, which repeats itself
 * level by level and ends in settleBar. A mask blocks the screen from the reply onwards, and
 * settleBar is where it is lifted.
 */
#include "scene/home/servant/servantTop.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/playerTables.h"
#include "gamelib/celebrations.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/levelUpEffect.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/gUI/warmHint.h"
#include "model/userModel.h"
#include "scene/home/servant/attributeDialog.h"
#include "scene/home/servant/promotionDialog.h"
#include "ui/ui.h"
#include "util/common.h"
#include "util/numlib.h"

namespace tavorin::servants {
namespace {

// Shared by the bar, the step of the count and the repeated sound, which keeps the three in time.
constexpr Milliseconds timePerLevel = 350ms;
constexpr Point effectPlace{375, 420};

std::string_view backdropOf(int servantType) {
    if (servantType == ServantModel::groupOfFourType) return "assets/image/bg/bg172.jpg";
    if (servantType == ServantModel::groupOfFiveType) return "assets/image/bg/bg173.jpg";
    return "assets/image/bg/bg14.jpg";
}

bool isAtCap(const ServantModel& servant) {
    return servant.lv >= servant.getMaxLv();
}

// 0 stands for "no next level", and percentPaid relies on that to avoid dividing by it.
double nextLevelCost(const ServantModel& servant) {
    const ServantLvRow* next = servant.getNextLvConfig();
    return next ? static_cast<double>(next->exp) : 0;
}

// With 250 paid of 1000 this is 25.
double percentPaid(const ServantModel& servant) {
    const double cost = nextLevelCost(servant);
    return cost > 0 ? static_cast<double>(servant.exp) / cost * 100 : 0;
}

}  // namespace

// bar_ is made from a node of panel_, so panel_ has to be declared before it in the class: members
// are initialised in that order.
ServantTop::ServantTop(const Training& training, Ref<Group> panel, Ref<Text> money)
    : training_(training),
      panel_(std::move(panel)),
      money_(std::move(money)),
      bar_(gUI::pakProgress(panel_->f<Node>("imgProgress"))) {
    addFigure();
    const auto onButton = [this](std::string_view button, auto action) {
        panel_->f<ui::Button>(button)->onRelease = gUI::withClick({*this, action});
    };
    onButton("btnGet", [this] { levelUp(); });
    onButton("btnPart", [this] { training_.screen.add(make<AttributeDialog>(training_.servant)); });
    onButton("btnTba", [this] {
        // Looked up at the press, so it follows the servant's present grade. Without a next grade
        // the press does nothing.
        if (const ServantHonorRow* next = getNextHonor(training_.servant))
            training_.screen.add(make<PromotionDialog>(training_, *next));
    });
}

void ServantTop::addFigure() {
    const ServantModel& servant = training_.servant;
    panel_->f("gServantRole")->add(newContainer({725, 550}))->add(newImage(backdropOf(servant.servantType)));
    panel_->f("gRole")->add(servantFigure::createFullBody(servant.servantID));
}

void ServantTop::show(const ServantModel& servant) {
    money_->setText(numlib::Y(static_cast<double>(userModel().data.money)));
    setText("txtName", servant.name);
    setText("txtLv", fmt::format("等級：{}", servant.lv));
    setText("txtAttr", fmt::format("屬性：{}", servant.getTotalAttr()));
    setText("txtSpec", "特長：" + servant.getSpecialtyName());
    setText("txtForce", fmt::format("武力：{}", servant.getAttr(Attribute::force)));
    setText("txtBrains", fmt::format("智力：{}", servant.getAttr(Attribute::brains)));
    setText("txtPolitical", fmt::format("政治：{}", servant.getAttr(Attribute::political)));
    setText("txtCharm", fmt::format("魅力：{}", servant.getAttr(Attribute::charm)));
    showHonor(servant.honorID);
    showNextStep(servant);
}

void ServantTop::showHonor(int honorID) {
    Group& holder = *panel_->f("gHonor");
    // show runs for each level counted, so without this the badges would pile up.
    holder.clear();
    holder.add(newImage("assets/image/servant/scroll/1.png", {284, 442}));
    holder.add(newOptionalImage(fmt::format("assets/image/servant/honor/{}.png", honorID)), {-180, -150});
}

// There are three states. Below the cap the bar shows the share paid and the level button is
// visible; at the cap with a further grade the bar is full and the promotion button takes its
// place; at the cap of the last grade both are hidden and the caption turns red.
void ServantTop::showNextStep(const ServantModel& servant) {
    const bool isCapped = isAtCap(servant);
    const bool isAtTop = isCapped && !getNextHonor(servant);
    // With 250 paid of 1000 this is 750. Without a next level it would be negative or 0, but at
    // the cap the text below shows MAX instead.
    const Amount unpaid = common::getIntPart(nextLevelCost(servant) - static_cast<double>(servant.exp));
    bar_.setValue(isCapped ? 100 : percentPaid(servant));
    setText("txtProgress", isCapped ? "升級所需：MAX" : fmt::format("升級所需：{}銀兩", unpaid));
    setText("txtBtnTip", isAtTop ? "等級已達上限" : isCapped ? "提拔" : "升級");
    panel_->f<Text>("txtBtnTip")->setColor(isAtTop ? gColor::red : gColor::lightWhite);
    panel_->f("btnGet")->isVisible = !isCapped;
    panel_->f("btnTba")->isVisible = isCapped && !isAtTop;
    panel_->f<Node>("imgRedTba")->isVisible = isCanUpHonnor(servant);
}

void ServantTop::setText(std::string_view node, std::string_view text) {
    panel_->f<Text>(node)->setText(text);
}

void ServantTop::levelUp() {
    const ServantModel& servant = training_.servant;
    if (isAtCap(servant)) {
        gUI::showTextOption({.texts = {"已達等級上限！"}, .showType = gUI::ShowType::okOnly});
    } else if (userModel().data.money <= 0) {
        gGuide().standAsideFor(*training_.screen.add(gUI::showWarmHint(getWarmHintText())), training_.screen);
        gUI::toast("銀兩不足，無法升級");
    } else {
        // Any silver will do: the server takes what there is towards the level.
        training_.model.reqUpServantLV(servant.servantID, {*this, [this, before = servant.lv] {
                                                               gGuide().checkRun({guideIDs::levelUp});
                                                               if (training_.model.wasMiracle()) celebrateMiracle();
                                                               // The mask is created here and handed along the
                                                               // whole count, as settleBar has to remove it.
                                                               countUpFrom(before,
                                                                           training_.screen.add(ui::newMaskLayer()));
                                                           }});
    }
}

void ServantTop::celebrateMiracle() {
    // A new banner takes the place of one still showing, and a new caption likewise, so that quick level-ups do not
    // pile them up over the stats.
    if (miracle_) miracle_->remove();
    miracle_ = training_.screen.add(gUI::miracle(gUI::Miracle::servants));
    const int repeats = gUI::miracleRepeats(gUI::Miracle::servants);
    // Three repeats give two more sounds, 350 ms apart; one repeat gives none.
    if (repeats > 1) every(timePerLevel, {*this, [] { gMusic().playEffect("up_success"); }}, repeats - 1);
}

// Each pass fills the bar, shows the next level and calls itself again. From 12 to 14 it shows 13,
// then 14, and the third call goes to settleBar. If the level has not risen, the bar settles at
// once.
void ServantTop::countUpFrom(int level, const Ref<Node>& blocker) {
    if (level >= training_.servant.lv) return settleBar(blocker);
    // The screen is blocked meanwhile, so of an enormous rise only the end is counted.
    constexpr int mostLevelsCounted = 50;
    // A rise from 10 to 200 starts at 150, so the count takes 50 steps of 350 ms, 17.5 seconds. On
    // later passes the level is already past this floor and stays as it is.
    level = std::max(level, training_.servant.lv - mostLevelsCounted);
    bar_.transitionToValue(100, timePerLevel);
    after(timePerLevel, {*this, [this, level, blocker] {
                             if (levelUpEffect_) levelUpEffect_->remove();
                             levelUpEffect_ = add(gUI::createLevelUpEffect(), effectPlace);
                             // A copy counts up, so that the player's record is right even if the screen goes
                             // meanwhile.
                             ServantModel onTheWay = training_.servant;
                             onTheWay.lv = level + 1;
                             show(onTheWay);
                             // Has to follow show, which sets the bar from the copy's experience;
                             // the next fill should start from empty.
                             bar_.setValue(0);
                             countUpFrom(onTheWay.lv, blocker);
                         }});
}

void ServantTop::settleBar(const Ref<Node>& blocker) {
    // The transition is cancelled first so that it cannot move the bar after refresh has set it.
    // The blocker goes last, once the final values are on view.
    const Action finish{*this, [this, blocker] {
                            tween::cancel(*panel_->f<Node>("imgProgress"));
                            refresh();
                            blocker->remove();
                        }};
    // With no next level there is no share to move the bar to, so the end state is drawn straight
    // away.
    if (!training_.servant.getNextLvConfig()) return finish();
    // The time depends on where the bar stands: 200 ms from empty, 140 ms from 60 and 100 ms from
    // full.
    const Milliseconds time(200 - static_cast<int>(bar_.value()));
    bar_.transitionToValue(percentPaid(training_.servant), time);
    after(time, finish);
}

}  // namespace tavorin::servants
