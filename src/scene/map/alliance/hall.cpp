/*
 * Draws the main screen of the alliance and leads from it to the other pages. The constructor adds
 * mostly empty groups, and open() must follow to fill them: refresh() rebuilds the info bar, the
 * bubble and one bottom panel from the model. Notice and function panel share the bottom;
 * isFunctionShown_ says which one is in use, and tapping the figure swaps them. Pages and requests
 * report back through refresh(), so the model is the one source for what is drawn.
 */
#include "scene/map/alliance/hall.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/storageData.h"
#include "data/tables/allianceLevel.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/chatSystem.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/alliance/allianceParams.h"
#include "scene/map/alliance/hallPages.h"
#include "scene/map/alliance/logRow.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr Point circlePlace{92, 205};
constexpr Point bubblePlace{480, 500};
constexpr Point figurePlace{190, 760};
constexpr double figureLift = 220;
constexpr Point noticePlace{375, 990};
constexpr Point functionPlace{375, 900};
constexpr double chatLift = 60;
constexpr double functionStep = 165;
constexpr int functionsPerRow = 4;
constexpr Milliseconds switchTime = 200ms;

// The numbers are part of the picture names and the button tags, so changing the order changes
// which picture a function gets: build is 2 and uses button/2.png.
enum class Function { manage = 1, build, members, exchange, boss, fight, rank };

}  // namespace

Hall::Hall(AllianceStage& stage) : stage_(stage), model_(stage.model()) {
    add(newImage("assets/image/scene/alliance/bg/bg2.jpg", screen::size), screen::center);
    addTop();
    infoBar_ = add(newGroup());
    figure_ = add(newImage("assets/image/otherRole/alliance/role1.png"), figurePlace);
    figure_->setColor(Color::grey(0.85));
    // A pressedScale of 1 keeps the figure from shrinking under the finger.
    gFunc::setTap(*figure_, gUI::withClick({*this, [this] { toggleBottom(); }}), {.pressedScale = 1});
    bubble_ = add(newGroup(), bubblePlace);
    addBottom();
    addRechargeEntry();
    addLog();
}

// The refresh comes first because the bubble has no content before it, and popIn would show an
// empty group.
void Hall::open() {
    refresh();
    animations::popIn(*bubble_);
    showAssignment();
}

void Hall::addTop() {
    add(newImage("assets/image/scene/alliance/other/topBar.png"), {375, 0}, anchor::top);
    add(newImage("assets/image/scene/alliance/title/title1.png"), {375, 52});
    insertWithTag("btnClose",
                  ui::newButton({.image = "assets/image/button/btn8.png",
                                 .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
                  {694, 54});
}

// Whether the entry exists is settled once, in the constructor; refresh() does not add or remove
// it.
void Hall::addRechargeEntry() {
    if (!AllianceViewModel::getRechargeIsOpen()) return;
    const auto entry = insertWithTag("btnRecharge", newGroup(), {672, 340});
    const auto button = entry->add(newImage("assets/image/scene/alliance/button/9.png"));
    gUI::setRedDot(*entry, !model_.allianceInfo.isGetAllianceRecharge.empty(), Point{36, -36});
    gFunc::setTap(*button, gUI::withClick({*this, [this, entry] {
                                               // The page opens only from the reply. The red dot
                                               // goes out at that point and is worked out again
                                               // when the page closes, so it comes back if
                                               // isGetAllianceRecharge is still not empty.
                                               model_.reqIntoAllianceRecharge(
                                                   {*this, [this, entry] {
                                                        gUI::setRedDot(*entry, false);
                                                        const Action onClosed{
                                                            *this, [this, entry] {
                                                                gUI::setRedDot(
                                                                    *entry,
                                                                    !model_.allianceInfo.isGetAllianceRecharge.empty());
                                                            }};
                                                        createRechargePage(stage_, onClosed);
                                                    }});
                                           }}));
}

void Hall::refresh() {
    refreshInfoBar();
    // Only the panel in use is rebuilt. The other may be out of date while hidden, which is why
    // openFunctions() and closeFunctions() rebuild the one they bring in.
    isFunctionShown_ ? refreshOperate() : refreshNotice();
    refreshBubble();
    // The log is the last thing the constructor creates, so the test covers a refresh that comes
    // before it. With no records the top message is passed as empty.
    if (log_)
        log_->refreshTopMsg(model_.tRecord.empty() ? std::nullopt
                                                   : std::optional(createNoticeItem(model_.tRecord.front())));
}

// Clears the bar and builds it anew, so nodes from an earlier call must not be kept. It ends with
// the level check, which therefore runs on each refresh.
void Hall::refreshInfoBar() {
    const AllianceInfo& info = model_.allianceInfo;
    const auto& own = userModel().data.alliance;
    infoBar_->clear();
    infoBar_->add(newImage("assets/image/scene/alliance/other/infoBar.png"), {375, 205});
    const auto circle = infoBar_->add(newGroup(), circlePlace);
    circle->add(newImage("assets/image/scene/alliance/other/lvCircle.png"));
    circle->add(gUI::createNumImg(info.lv, {.imgType = 30}), {}, anchor::center);
    gFunc::setTap(*circle,
                  gUI::withClick({*this,
                                  [this] {
                                      // The details are requested on each tap, and the popup opens
                                      // from the reply with the card and members it brings.
                                      model_.reqInfo(0, {*this, [this](const AllianceCard& card,
                                                                       const std::vector<AllianceCardMember>& members) {
                                                             gUI::allianceDetailInfo(
                                                                 {.allianceData = card,
                                                                  .memberData = members,
                                                                  .onShowFunc = {*this, [this] { refresh(); }}});
                                                         }});
                                  }}),
                  {.pressedScale = 0.9});
    const TextStyle label{.size = 24, .color = gColor::blueGray};
    infoBar_->add(newText(info.name, {.size = 30, .color = gColor::deepYellow}), {180, 158}, anchor::left);
    infoBar_->add(newText(fmt::format("財富值:{}", own.wealth), label), {180, 204}, anchor::left);
    infoBar_->add(newText("成員:" + getMemberCountText(info.curMemberNum, info.lv), label), {420, 204}, anchor::left);
    infoBar_->add(newText(fmt::format("聯盟ID:{}", info.allianceID), label), {420, 158}, anchor::left);

    constexpr Point barPlace{450, 250};
    infoBar_->add(ui::newSprite9Image("assets/image/progress/progress1_bg1.png", {520, 30}, 14), barPlace);
    // There is no following row at the highest level; the bar is then full and the text reads MAX.
    const AllianceLevelRow* next = serverData().table<AllianceLevelRow>().after(info.lv);
    // 150 of 600 gives 25 percent. A requirement of 0 gives 0 instead of a division by zero. 700
    // of 600 would give about 117, which is cut to 100 for the bar, while the text still shows
    // 700/600.
    const double percent = next ? (next->exp > 0 ? 100.0 * static_cast<double>(own.exp) / next->exp : 0) : 100;
    gUI::pakProgress(infoBar_->add(newImage("assets/image/scene/alliance/other/expBar.png"), barPlace),
                     std::min(percent, 100.0));
    infoBar_->add(ui::newStrokeText(next ? fmt::format("{}/{}", own.exp, next->exp) : "MAX",
                                    {.size = 20, .color = gColor::lightWhite, .strokeColor = gColor::black}),
                  barPlace, anchor::center);
    checkLevelUp();
}

// Compares the model with the level saved on the device, so that a rise is celebrated once. With 3
// saved and 4 in the model the popup opens and 4 is saved; the next refresh finds them equal and
// returns without writing. A jump from 3 to 5 gives one popup.
void Hall::checkLevelUp() {
    auto& stored = storageData().userData;
    const AllianceInfo& info = model_.allianceInfo;
    if (stored.allianceID == info.allianceID && stored.allianceLV < info.lv) {
        stage_.createCelebrationPopup(Celebration::levelUp);
    }
    // A different alliance or a lower level is saved without a celebration, as the levels of two
    // alliances cannot be compared.
    if (stored.allianceID == info.allianceID && stored.allianceLV == info.lv) return;
    stored.allianceID = info.allianceID;
    stored.allianceLV = info.lv;
    storageData().saveStroage();
}

// Shows one message by priority: an alliance fight not yet prepared comes before an open boss, and
// both come before the plain greeting. Tapping the first two opens the matter at hand; tapping the
// greeting only replays the bubble's entrance.
void Hall::refreshBubble() {
    const AllianceInfo& info = model_.allianceInfo;
    bubble_->clear();
    std::string text;
    std::string art = "assets/image/scene/alliance/other/bubble.png";
    Color ink = gColor::deepCoffee;
    Action onTap{*this, [this] { animations::popIn(*bubble_); }};
    if (!info.isHintAllianceFight && userModel().data.isOpenAllianceFight) {
        text = "\u3000\u3000盟戰尚未派遣，請大人速速前往派遣！";
        art = "assets/image/scene/alliance/other/bubbleFight.png";
        ink = gColor::white;
        onTap = {*this, [this] { openAllianceFight(); }};
    } else if (info.isOpenBoss) {
        text = "\u3000\u3000副本BOSS已開啟，大人快快前去支援！";
        art = "assets/image/scene/alliance/other/bubbleBoss.png";
        ink = gColor::white;
        onTap = {*this, [this] { createBossPage(); }};
    } else {
        text = "\u3000大人有何吩咐？可點擊小人進行操作！";
    }
    // The breathing scales an inner group, which leaves the scale of bubble_ itself to the code
    // that shows and hides it.
    const auto breathing = bubble_->add(newGroup());
    const auto plate = breathing->add(newImage(art));
    breathing->add(newText(text, {.size = 24, .color = ink, .width = 320}), {0, -8}, anchor::center);
    gFunc::touchRelease(*plate, gUI::withClick(onTap));
    animations::breathingScale(*breathing, {.hideScale = 0.9});
}

void Hall::addBottom() {
    noticePanel_ = add(newGroup(), noticePlace);
    functionPanel_ = add(newGroup(), functionPlace);
    // Starts hidden and empty; openFunctions() fills it before it becomes visible.
    functionPanel_->isVisible = false;
    chat_ = add(newGroup());
    gUI::chatSystem(*chat_, ChatChannel::alliance);
}

// Replaces the panel's content but not its position or visibility, so it can run while the panel
// is hidden or sliding.
void Hall::refreshNotice() {
    const auto& own = userModel().data.alliance;
    noticePanel_->clear();
    noticePanel_->add(ui::newSprite9Image("assets/image/scene/alliance/other/noticePanel.png", {700, 250}, 30));
    noticePanel_->add(newText("我的職位:" + model_.getPositionName(), {.size = 24, .color = gColor::deepYellow}),
                      {-320, -90}, anchor::left);
    noticePanel_->add(newText(fmt::format("個人貢獻:{}/{}", own.contribution, own.contributionAll),
                              {.size = 24, .color = gColor::deepYellow}),
                      {40, -90}, anchor::left);
    noticePanel_->add(newImage("assets/image/scene/alliance/title/noticeTitle.png"), {0, -40});
    noticePanel_->add(newText(model_.allianceInfo.notice, {.size = 24, .width = 640}), {-320, -10}, anchor::topLeft);
}

void Hall::refreshOperate() {
    functionPanel_->clear();
    const AllianceInfo& info = model_.allianceInfo;
    functionPanel_->add(ui::newSprite9Image("assets/image/scene/alliance/other/noticePanel.png", {700, 360}, 30));
    functionPanel_->insertWithTag("btnPanelClose",
                                  ui::newButton({.image = "assets/image/button/btn8.png",
                                                 .onRelease = gUI::withClick({*this, [this] { onCloseListener(); }})}),
                                  {320, -160});
    std::vector<Function> hallFunctions{Function::manage, Function::build, Function::members, Function::exchange,
                                        Function::boss,   Function::fight, Function::rank};
    // Removing an entry closes the gap in the grid, since places go by position in the list. Tags
    // and pictures go by the enum value and stay the same.
    if (!userModel().data.isOpenAllianceFight) std::erase(hallFunctions, Function::fight);
    if (!model_.positionLimit.isChangeInfo) std::erase(hallFunctions, Function::manage);
    for (int index = 0; const Function function : hallFunctions) {
        const int id = static_cast<int>(function);
        // Columns stand at -247.5, -82.5, 82.5 and 247.5, rows at -82.5 and 82.5. Index 5 is
        // column 1 of the second row, so it lands at {-82.5, 82.5}. The row number is a
        // whole-number division before 0.5 is taken off.
        const Point place{(index % functionsPerRow - 1.5) * functionStep,
                          (index / functionsPerRow - 0.5) * functionStep};
        ++index;
        const auto button = functionPanel_->insertWithTag(fmt::format("function{}", id), newGroup(), place);
        const auto icon = button->add(newImage(fmt::format("assets/image/scene/alliance/button/{}.png", id)));
        // Lit means something is waiting: an open boss, no construction yet, or a fight not yet
        // prepared. These three functions need a second picture ending in _over, which fades in
        // and out over the icon.
        const bool isLit = (function == Function::boss && info.isOpenBoss) ||
                           (function == Function::build && info.buildID == 0) ||
                           (function == Function::fight && !info.isHintAllianceFight);
        if (isLit) {
            animations::breathingAlpha(
                *button->add(newImage(fmt::format("assets/image/scene/alliance/button/{}_over.png", id))),
                {.showAlpha = 1, .hideAlpha = 0.2});
        }
        if (function == Function::manage && info.enterNum > 0) {
            // More than 99 waiting entries are shown as 99, which keeps the number to two digits.
            const auto badge = button->add(gUI::newRedBadge(std::min(info.enterNum, 99)), {50, -50});
            animations::upDownAction(*badge);
        }
        // The button is only greyed and can still be tapped; openAllianceFight() then tells the
        // level needed.
        if (function == Function::fight && info.lv < model_.allianceFightOpenLv) icon->setColor(Color::grey(0.5));
        const Action open{*this, [this, function] {
                              switch (function) {
                                  case Function::manage: return createManageMenu(stage_);
                                  case Function::build: return createBuildPage(stage_);
                                  case Function::members: return createMemberPage(stage_);
                                  case Function::exchange: return createExchangePage(stage_);
                                  case Function::boss: return createBossPage();
                                  case Function::fight: return openAllianceFight();
                                  case Function::rank: return stage_.createRankPage(1);
                              }
                          }};
        gFunc::setTap(*button, gUI::withClick(open));
    }
}

void Hall::createBossPage() {
    openBossPage(stage_);
}

// Reached from the bubble as well as from the button, so the level is checked here rather than by
// the callers.
void Hall::openAllianceFight() {
    const int openLv = model_.allianceFightOpenLv;
    if (model_.allianceInfo.lv < openLv) return void(gUI::toast(fmt::format("解鎖條件：聯盟等級達{}級", openLv)));
    auto shared = make<AllianceFightParams>();
    // The fight scene gets a reference to this stage's model instead of building its own, and
    // returns to the hall through the two callbacks.
    shared->allianceModel = stage_.modelRef();
    shared->allianceRank = {*this, [this](int rankType) { stage_.createRankPage(rankType); }};
    shared->refreshExp = {*this, [this] { refresh(); }};
    gFunc::gotoScene("map.allianceFightView", {.shared = shared});
}

void Hall::addLog() {
    const auto fetch = [this](Callback<void(const gUI::Records&)> done) {
        // The hall is refreshed before the entries are handed on, so its top message and the
        // longer list come from the same reply. `done` is captured by value because the reply
        // comes after fetch has returned.
        model_.reqNotice({*this, [this, done](const std::vector<LogEntry>& entries) {
                              refresh();
                              done(createNoticeItems(entries));
                          }});
    };
    log_ = add(gUI::createRecord({.initData = createNoticeItems(model_.tRecord), .checkMoreFunc = {*this, fetch}}));
}

void Hall::toggleBottom() {
    isFunctionShown_ ? closeFunctions() : openFunctions();
}

void Hall::openFunctions() {
    // Set before the animations, so a refresh() that arrives during them rebuilds the panel that
    // is coming in.
    isFunctionShown_ = true;
    // Blocks taps until the last tween ends at 400 ms (300 ms delay plus 100 ms). Without it a
    // second tap could start closeFunctions() while these tweens still move the same nodes.
    const auto blocker = add(ui::newMaskLayer());
    animations::popOut(*bubble_, {.noMask = true, .onComplete = {*this, [this] { bubble_->isVisible = false; }}});
    // The figure leaves to the left within 100 ms and comes back from 300 ms on, at 540 instead of
    // 760. The gap keeps its two tweens, which both move x, from overlapping.
    tween::to(*figure_, {.x = -200, .time = 100ms});
    tween::to(*noticePanel_, {.y = noticePlace.y + 400,
                              .time = switchTime,
                              .onComplete = {*this, [this] { noticePanel_->isVisible = false; }}});
    refreshOperate();
    functionPanel_->isVisible = true;
    // Placed at 1300 first so that it slides up to 900 while the notice panel slides down to 1390.
    functionPanel_->y = functionPlace.y + 400;
    tween::to(*functionPanel_, {.y = functionPlace.y, .time = switchTime});
    tween::to(*chat_, {.y = -chatLift, .time = switchTime});
    tween::to(*figure_, {.x = figurePlace.x,
                         .y = figurePlace.y - figureLift,
                         .time = 100ms,
                         .delay = 300ms,
                         .onComplete = {*blocker, [blocker] { blocker->remove(); }}});
}

// The reverse of openFunctions() on the same timing, with the bubble brought back only after the
// figure has returned.
void Hall::closeFunctions() {
    isFunctionShown_ = false;
    const auto blocker = add(ui::newMaskLayer());
    tween::to(*figure_, {.x = -200, .time = 100ms});
    tween::to(*functionPanel_, {.y = functionPlace.y + 400,
                                .time = switchTime,
                                .onComplete = {*this, [this] { functionPanel_->isVisible = false; }}});
    refreshNotice();
    // openFunctions() left this panel at 1390, so unlike there no starting position has to be set.
    noticePanel_->isVisible = true;
    tween::to(*noticePanel_, {.y = noticePlace.y, .time = switchTime});
    tween::to(*chat_, {.y = 0, .time = switchTime});
    tween::to(*figure_, {.x = figurePlace.x,
                         .y = figurePlace.y,
                         .time = 100ms,
                         .delay = 300ms,
                         .onComplete = {*blocker, [this, blocker] {
                                            blocker->remove();
                                            bubble_->isVisible = true;
                                            // popOut in openFunctions() may have left another
                                            // scale on the bubble, so it is put back to 1 before
                                            // the entrance plays.
                                            bubble_->setScale(1);
                                            animations::popIn(*bubble_);
                                        }}});
}

// The flag drops as soon as closing begins, so a second call during the animation does nothing.
void Hall::onCloseListener() {
    if (isFunctionShown_) closeFunctions();
}

// Applies only when isAssign is 1 and the player holds the leader's position. The password reset
// is not opened here but passed to the popup as its action, so it comes after the announcement.
void Hall::showAssignment() {
    if (model_.isAssign != 1 || model_.allianceInfo.position != AlliancePosition::leader) return;
    stage_.createCelebrationPopup(Celebration::received, {*this, [this] { createPasswordReset(stage_); }});
}

}  // namespace tavorin::alliance
