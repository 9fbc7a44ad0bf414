/*
 * Lists the alliance's bosses and leads to opening one, fighting it or reading its report. The
 * list asks the model for fresh data and draws its rows in the reply; a button then either shows
 * the dialog for opening a boss or enters the boss screen, whose closing loads the list again.
 * Rows of opened bosses carry a countdown that reloads the list when their time is up. The 23:30
 * limit comes from one day window, which the rows and the two time functions shared with the boss
 * screen all use.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/alliance/boss.h"
#include "scene/map/alliance/hallPages.h"
#include "tools/animations.h"
#include "tools/dayWindow.h"
#include "tools/layout.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

constexpr Size listSize{660, 860};
// The panel drawn in a row is 320 high, so 20 is left between two rows.
constexpr double rowHeight = 340;
using timelib::WindowEnd;
using timelib::WindowPhase;

/// An opened boss stays until half an hour before the midnight that ends its day.
timelib::DayWindow bossStay(GameTime midnight) {
    // The bounds are hours of the day that `midnight` ends, so 23.5 stands for 23:30.
    return timelib::dayWindow(midnight, 0, 23.5);
}

// Popup over the stage, which it keeps by reference and which must outlive it. It holds no boss
// data of its own: the rows are read from the stage's model at each drawing.
class BossList final : public gUI::Popup {
public:
    explicit BossList(AllianceStage& stage) : Popup(0.7), stage_(stage) {
        const auto box = panel().add(gUI::createCommonBox(700, 1100));
        box->addTitle("assets/image/scene/alliance/title/title13.png");
        box->btnClose->onRelease = gUI::withClick({*this, [this] {
                                                       stage_.refresh();
                                                       popOut();
                                                   }});
        panel().add(newText("勝利條件：副本開啟當天23:30前擊殺Boss", {.size = 24, .color = gColor::deepYellow}),
                    {375, 200}, anchor::center);
        panel().add(newText("提升聯盟等級，將解鎖更多副本！", {.size = 24, .color = gColor::yellow}), {375, 1155},
                    anchor::center);
        list_ = panel().add(newScrollView({.size = listSize}), {375, 680});
        // This only sends the request, so the popup comes in with an empty list and the rows
        // follow with the reply.
        refreshBoss();
        popIn();
    }

    /// The rows, built anew from a fresh list.
    void refreshBoss() {
        stage_.model().reqRaid({*this, [this] { drawRows(); }});
    }

private:
    // Draws what the model holds now, without a request. That serves both the reply in
    // `refreshBoss` and the moment after a boss has been opened.
    void drawRows() {
        list_->clear();
        const AllianceViewModel& model = stage_.model();
        Ref<Group> firstOpen;
        double top = 0;
        for (const BossEntry& entry : model.bossList) {
            const BossRow* row = serverData().table<BossRow>().at(entry.bossLV);
            // Bosses without a table row, or above the alliance's level, are skipped before `top`
            // grows, so they leave no gap. With three entries of which the second is skipped, the
            // centres are 170 and 510.
            if (!row || row->openLV > model.allianceInfo.lv) continue;
            const auto shown = list_->add(newGroup(), {listSize.width / 2, top + rowHeight / 2});
            fillRow(*shown, entry, *row);
            if (entry.state == BossState::open && !firstOpen) firstOpen = shown;
            top += rowHeight;
        }
        list_->setScrollSize({0, top});
        // Brings the first open boss into view; with none open the list is not scrolled.
        if (firstOpen) gFunc::scrollToItem(*list_, *firstOpen, {.isToTop = true, .isToDown = true, .isNoScroll = true});
    }

    void fillRow(Group& shown, const BossEntry& entry, const BossRow& row) {
        shown.add(ui::newSprite9Image("assets/image/scene/alliance/other/rowPanel.png", {640, 320}, 20));
        if (entry.state == BossState::open) {
            animations::breathingAlpha(*shown.add(newImage("assets/image/scene/alliance/other/bossFrame.png")));
            shown.add(particleLoader::newEmitter("assets/particle/11_1.json"), {-200, 40});
        }
        const auto picture = shown.add(newOptionalImage(bossPicture(row, "boss")), {-200, 0});
        shown.add(newText(row.bossName, {.size = 30, .color = gColor::orange}), {-60, -120}, anchor::left);
        shown.add(newText("勝利獎勵：", {.size = 24}), {-60, -75}, anchor::left);
        const TextStyle green{.size = 24, .color = gColor::green};
        shown.add(newText(fmt::format("總貢獻+{}", row.contribution), green), {60, -75}, anchor::left);
        shown.add(newText(fmt::format("聯盟經驗+{}", row.exp), green), {60, -40}, anchor::left);
        constexpr Point barPlace{110, 5};
        shown.add(ui::newSprite9Image("assets/image/progress/progress1_bg1.png", {340, 30}, 14), barPlace);
        // A full blood of 0 gives an empty bar instead of a division by zero. Otherwise 456 left
        // of 1000 is a share of 0.456, drawn as 45.6 percent; the clamp keeps the bar within 0 to
        // 100 whatever the figures are.
        const double share = row.maxBlood > 0 ? static_cast<double>(entry.blood) / row.maxBlood : 0;
        gUI::pakProgress(shown.add(newImage("assets/image/scene/alliance/other/bossBar.png"), barPlace),
                         std::clamp(share * 100, 0.0, 100.0));
        const bool isKilled = entry.state == BossState::killed;
        const bool isFled = entry.state == BossState::fled;
        shown.add(newText(isKilled ? "BOSS已擊殺"
                          : isFled ? "BOSS已逃跑"
                                   : bloodPercentText(entry.blood, row.maxBlood, bossPercent) + "%",
                          {.size = 22, .color = isKilled || isFled ? gColor::red : gColor::lightWhite}),
                  barPlace, anchor::center);
        if (isKilled) picture->setGray();
        // The button closures outlive this call, so they take a copy of the level and not the
        // reference to the entry.
        const int level = entry.bossLV;
        std::string text;
        Action action;
        switch (entry.state) {
            case BossState::closed:
                text = "開啟副本";
                action = {*this, [this, level] { askToOpen(level); }};
                break;
            case BossState::open:
                text = "進入副本";
                // The end is the present time plus what is left: at 23:00 that is 1800 seconds,
                // hence 23:30. After 23:30 nothing is left, so the end is the present moment.
                gFunc::countDown(
                    {.text = shown.add(newText("", {.size = 24, .color = gColor::green}), {-60, 55}, anchor::left),
                     .stages = {{.end = timelib::getCurTime() + secondsToFlight(),
                                 .words = gFunc::labelled("結束倒計時：")}}});
                action = {*this, [this, level] { enter(level); }};
                break;
            default:
                // Killed and fled bosses go through `enter` too; the boss screen itself shows the
                // end panel instead of a fight for them.
                text = "查看戰報";
                action = {*this, [this, level] { enter(level); }};
                break;
        }
        shown.insertWithTag(
            fmt::format("btnBoss{}", level),
            gUI::createCommonButton({.text = text, .width = 180, .height = 66, .onRelease = gUI::withClick(action)}),
            {180, 110});
        if (entry.state != BossState::closed) watch(shown, entry.state);
    }

    /// Each row of a boss that has been opened today reloads the list when its day turns.
    void watch(Group& shown, BossState state) {
        const GameTime midnight = timelib::get24Sec();
        // An open boss has its row reloaded at 23:30, when it flees. A killed or fled one keeps
        // its report until midnight.
        const timelib::DayWindow day =
            state == BossState::open ? bossStay(midnight) : timelib::dayWindow(midnight, 0, 24);
        // Its last second still belongs to the day.
        gFunc::countDown({.stages = {{.end = day.end, .onEnd = {*this, [this] { refreshBoss(); }}}},
                          .isLateCallback = true,
                          .owner = &shown});
    }

    void enter(int level) {
        // The servant offered first on the boss screen. It is fetched at the tap, so it fits the
        // state of that moment.
        const int servantID = stage_.model().getNotCombat();
        // The rows go only once the boss screen stands, so a refused entry leaves the list as it was.
        createBossScreen(stage_, servantID, level,
                         {*this,
                          [this] {
                              // Emptying the list is why the closing callback has to call
                              // `refreshBoss`: without it the player would come back to no rows.
                              after(100ms, {*this, [this] { list_->clear(); }});
                          }},
                         {*this, [this] { refreshBoss(); }});
    }

    void askToOpen(int level) {
        // A failed check ends here, before any dialog is made.
        if (!AllianceViewModel::checkCanOpenBoss()) return;
        const BossRow* row = serverData().table<BossRow>().at(level);
        if (!row) return;
        const auto dialog = make<gUI::Popup>(0.7);
        const auto box = dialog->panel().add(gUI::createCommonBox(700, 500));
        box->addTitle("assets/image/scene/alliance/title/title14.png");
        box->btnClose->onRelease = dialog->closeAction();
        Group& panel = dialog->panel();
        panel.add(newText("開啟副本：" + row->bossName, {.size = 28, .color = gColor::deepYellow}), {375, 500},
                  anchor::center);
        const AllianceViewModel& model = stage_.model();
        // `openType` is the number sent with the request and the one `choose` tests for rights: 1
        // pays with alliance wealth, 2 with gold.
        const struct {
            int openType;
            const char* icon;
            const char* name;
            std::string need;
            std::string held;
        } choices[] = {
            {1, "assets/image/props/res/14.png", "聯盟財富開啟", fmt::format("所需財富：{}", row->wealth),
             fmt::format("當前財富：{}", userModel().data.alliance.wealth)},
            {2, "assets/image/props/res/4.png", "元寶開啟", fmt::format("所需元寶：{}", row->gold),
             fmt::format("當前元寶：{}", userModel().data.gold)},
        };
        for (int index = 0; const auto& choice : choices) {
            // The two choices stand at 590 and 710.
            const double y = 590 + index++ * 120;
            panel.add(newImage(choice.icon), {110, y});
            panel.add(newText(choice.name, {.size = 26, .color = gColor::orange}), {190, y - 30}, anchor::left);
            panel.add(newText(choice.need, {.size = 22}), {190, y + 5}, anchor::left);
            panel.add(newText(choice.held, {.size = 22, .color = gColor::green}), {190, y + 35}, anchor::left);
            // `choice` refers to a local array that is gone by the time the button is tapped, so
            // the number is copied. The closure sits inside the dialog's own button, which is why
            // it takes a raw pointer: a counted reference there would let the dialog keep itself
            // alive.
            const int openType = choice.openType;
            panel.insertWithTag(
                fmt::format("btnChoose{}", openType),
                gUI::createCommonButton({.text = "選擇",
                                         .width = 140,
                                         .height = 62,
                                         .onRelease = gUI::withClick({*dialog,
                                                                      [this, level, openType, dialog = dialog.get()] {
                                                                          choose(*dialog, level, openType);
                                                                      }})}),
                {570, y});
        }
        (void)model;
        stage_.content().add(dialog);
        dialog->popIn();
    }

    // Each way of paying has its own right. A missing right shows a toast and returns, with the
    // dialog still open for the other choice.
    void choose(gUI::Popup& dialog, int level, int openType) {
        const AllianceRights& rights = stage_.model().positionLimit;
        if (openType == 1 && !rights.isOpenBossWealth) return void(gUI::toast("僅盟主、副盟主可用財富開啟"));
        if (openType == 2 && !rights.isOpenBossGold) return void(gUI::toast("僅盟主、副盟主及精英可元寶開啟"));
        stage_.model().reqOpenRaid(level, openType, {dialog, [this, &dialog] {
                                                         // The dialog stays until the request has succeeded.
                                                         // The rows are then drawn from the model as it
                                                         // stands, with no second request for the list.
                                                         dialog.popOut();
                                                         drawRows();
                                                         stage_.refresh();
                                                     }});
    }

    AllianceStage& stage_;
    Ref<ScrollView> list_;
};

}  // namespace

GameTime secondsToFlight() {
    // Never negative: 1800 at 23:00, but 0 and not -900 at 23:45.
    return std::max<GameTime>(bossStay(timelib::get24Sec()).end - timelib::getCurTime(), 0);
}

bool isPastFlight() {
    // The inclusive end makes 23:30:00 itself still part of the fight, though `secondsToFlight` is
    // already 0 then; one second later this returns true.
    return bossStay(timelib::get24Sec()).phaseAt(timelib::getCurTime(), WindowEnd::inclusive) == WindowPhase::over;
}

std::string bossPicture(const BossRow& row, std::string_view kind) {
    // The list asks for kind "boss" and the boss screen for "fight", so image 2 gives `boss2.png`
    // or `fight2.png`. An image ID of 0 or below has no picture, and the callers pass the result
    // to `newOptionalImage`.
    return row.imageID > 0 ? fmt::format("assets/image/scene/alliance/role/{}{}.png", kind, row.imageID) : "";
}

void openBossPage(AllianceStage& stage) {
    // The constructor sends the request and starts the opening animation, so adding the popup is
    // all that is left.
    stage.content().add(make<BossList>(stage));
}

}  // namespace tavorin::alliance
