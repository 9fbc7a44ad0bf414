/*
 * Builds the page of the fight day, with a countdown to the opening and a figure whose tap enters
 * the fight. The tap sends reqEnterFight, and the reply left in tFightInfo leads either to the
 * waiting page or to the playback behind a black fade. When the countdown ends, a box closes the
 * whole overlay, at once or at midnight, depending on whether the page was built before the
 * opening.
 */
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "scene/map/allianceFight/fightPages.h"
#include "scene/map/allianceFight/fightPlate.h"
#include "scene/map/allianceFight/playbackView.h"
#include "tools/timelib.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Point titlePlace{375, 60};
constexpr Point platePlace{360, 200};
constexpr Point figurePlace{375, 720};
constexpr Milliseconds fadeTime = 500ms;

/// Covers the whole scene in black while the playback is built under it.
void openPlayback(FightOverlay& overlay) {
    // tFightInfo must already hold the reply to reqEnterFight; enterFight calls this from that
    // request's callback.
    const bool isSkip = overlay.model.tFightInfo[3].asInteger() == 1;
    const auto black = overlay.sceneGroup.add(ui::newMaskLayer(1));
    // Runs from transparent to the layer's own full black. The playback is built when this ends,
    // so its construction is not seen.
    tween::from(*black, {.alpha = 0,
                         .time = fadeTime,
                         .onComplete = {*black, [&overlay, black, isSkip] {
                                            const auto playback = createPlaybackView(overlay.model, isSkip, overlay);
                                            // A skipped playback starts while the screen is still
                                            // black, so the fade-out reveals it already under way.
                                            // Otherwise start does it once the layer is gone; the
                                            // two opposite tests keep doPlay from running twice.
                                            if (isSkip) playback->doPlay(1);
                                            const Action start{*playback, [playback, isSkip] {
                                                                   if (!isSkip) playback->doPlay(1);
                                                               }};
                                            tween::to(
                                                *black,
                                                {.alpha = 0, .time = fadeTime, .onComplete = {*black, [black, start] {
                                                                                                  black->remove();
                                                                                                  start();
                                                                                              }}});
                                        }}});
}

void enterFight(FightOverlay& overlay, Node& page) {
    gMusic().rePlayBGM("raidFight");
    AllianceFightViewModel& model = overlay.model;
    // Stops only when both sides are short. With a minimum of 5, counts of 3 and 4 end in the
    // toast, while 3 and 5 still send the request.
    if (model.myAllianceJoinNum < model.minJoinPerNum && model.enemyAllicaneSendNum < model.minJoinPerNum) {
        return void(gUI::toast("聯盟參戰失敗！"));
    }
    model.reqEnterFight({page, [&overlay] {
                             // A 0 in field 2 leads to the waiting page; any other value opens the
                             // playback.
                             if (overlay.model.tFightInfo[2].asInteger() == 0) return openWaitingPage(overlay);
                             openPlayback(overlay);
                         }});
}

/// The label at the end of the countdown; then either the box at once, or the box at the day's end.
void endCountdown(FightOverlay& overlay, Group& page, DatePlate& plate, bool builtBefore, GameTime midnight) {
    plate.showEnded("盟戰已結束");
    const Action close = gUI::withClick({page, [&overlay] { overlay.colseFun(); }});
    const auto box = [close](const char* text) {
        gUI::showTextOption({.texts = {text}, .showType = gUI::ShowType::okOnly, .okListener = close});
    };
    // A player who watched the countdown run out is told at once. One who came at or after the
    // opening can stay on the page, and is sent off when the day ends.
    if (builtBefore) return box("盟戰已結束...");
    gFunc::countDown(
        {.stages = {{.end = midnight, .onEnd = {plate, [box] { box("開戰日已結束..."); }}, .showsZero = false}},
         .isLateCallback = true,
         .owner = &plate});
}

}  // namespace

void buildFightDayPage(FightOverlay& overlay) {
    AllianceFightViewModel& model = overlay.model;
    const auto page = overlay.add(newGroup());
    page->add(ui::newMaskLayer(0.6));
    page->add(newImage("assets/image/scene/alliance/bg/bg4.jpg", screen::size), screen::center);
    addTopDecoration(*page);
    page->add(newImage("assets/image/scene/alliance/title/title15.png"), titlePlace);
    const auto plate = page->add(make<DatePlate>(model.openFightWeekNum, "開戰倒計時："), platePlace);
    // Read once and shared by the two values below. Both must be fixed now: by the time the
    // countdown's callback runs the opening has passed, so builtBefore would come out false, and a
    // midnight worked out then could belong to the next day.
    const GameTime builtAt = timelib::getCurTime();
    const bool builtBefore = builtAt < model.openFightTime;
    const GameTime midnight = timelib::nextMidnight(builtAt);
    plate->countTo(model.openFightTime, {*plate, [&overlay, page, plate, builtBefore, midnight] {
                                             endCountdown(overlay, *page, *plate, builtBefore, midnight);
                                         }});

    const auto figure = page->add(make<FigureBubble>("assets/image/scene/alliance/bg/bg11.png"), figurePlace);
    figure->setTexts(model.getOpenFightText());
    figure->onTap = {*page, [&overlay, page] { enterFight(overlay, *page); }};
}

}  // namespace tavorin::allianceFight
