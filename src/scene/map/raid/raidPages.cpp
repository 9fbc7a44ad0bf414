/*
 * Holds the pieces that the raid's screens share: the result page, the rank award, the
 * end-of-window dialog and the battlefield. `createResultPage` turns a `ResultKind` and its
 * numbers into one card, with the picture and caption chosen by the two helpers above it.
 * `showRankAward` uses the same page for an award waiting in the model and empties it there. The
 * other functions add to a screen that they are given and keep no state of their own.
 */
#include "scene/map/raid/raidPages.h"

#include <fmt/format.h>

#include "engine/system/random.h"
#include "gamelib/battle/strikeResult.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/textDialog.h"
#include "scene/map/raid/raidViewModel.h"
#include "ui/ui.h"

namespace tavorin::raid {
namespace {

constexpr double bandHeight = 300;

const char* headerOf(ResultKind kind) {
    switch (kind) {
        case ResultKind::bossHurt: return "assets/image/tip/tip67.png";
        case ResultKind::waveDestroyed: return "assets/image/tip/tip25.png";
        case ResultKind::bossKilled: return "assets/image/tip/tip65.png";
        case ResultKind::rankAward: return "assets/image/tip/tip66.png";
        case ResultKind::waveSurvived: return "assets/image/tip/tip24.png";
    }
    // Reached only for a value outside the enum, as each kind returns above.
    return "";
}

std::string captionOf(const ResultPageOptions& options, int bossRank) {
    switch (options.index) {
        case ResultKind::bossHurt: return fmt::format("對【Korvash】造成了{}點傷害", options.hurtValue);
        case ResultKind::waveDestroyed: return fmt::format("擊敗【第{}波{}】", options.level, waveName(options.level));
        case ResultKind::bossKilled: return "恭喜大人成功擊殺了【Korvash】";
        case ResultKind::rankAward: return fmt::format("恭喜大人在【圍剿Korvash】活動中獲得第{}名", bossRank);
        case ResultKind::waveSurvived:
            // The sign is dropped, so the caption reads the same for -150 and 150.
            return fmt::format("對【第{}波{}】造成了{}點傷害", options.level, waveName(options.level),
                               std::abs(options.hurtValue));
    }
    return "";
}

}  // namespace

std::string waveName(int wave) {
    const LegionRow* row = legionRow(wave);
    return row ? row->name : "";
}

// `waveSurvived` is the only kind shown as a defeat. It returns early with two fixed lines, so any
// points or awards in `options` are ignored.
Ref<ResultCard> createResultPage(const ResultPageOptions& options, int bossRank) {
    const bool isWin = options.index != ResultKind::waveSurvived;
    StrikeResultOptions page{.card = {.isWin = isWin,
                                      .background = isWin ? "assets/image/bg/bg57.png" : "assets/image/bg/bg56.png",
                                      .title = headerOf(options.index),
                                      .particles = isWin ? "assets/particle/3.json" : "",
                                      .height = bandHeight},
                             .caption = captionOf(options, bossRank),
                             .captionY = 100,
                             .gainsY = 160,
                             .awardsY = 235,
                             .onClosed = options.listener};
    if (!isWin) {
        page.lines = {"戰斗失敗", "請官老爺再接再厲哦"};
        return createStrikeResult(page);
    }
    // Both gains show the same number: 120 points appear as "+120" twice. A rank award without
    // points hides the two lines, while other wins show "+0".
    const std::string gain = fmt::format("+{}", options.nPoint);
    const bool hidesGains = options.index == ResultKind::rankAward && options.nPoint == 0;
    if (!hidesGains) page.gains = {{"副本分數", {gain, gColor::green}}, {"副本積分", {gain, gColor::green}}};
    // This page returns before the awards are set, so `tAward` has no effect for `bossHurt`.
    if (options.index == ResultKind::bossHurt) {
        page.gainsY = 170;
        return createStrikeResult(page);
    }
    page.isGainsSideBySide = true;
    page.awards = options.tAward;
    // Moves the awards up into the room left by the hidden gains, from 235 to 215.
    if (hidesGains) page.awardsY -= 20;
    return createStrikeResult(page);
}

void showRankAward(Group& parent, RaidViewModel& model) {
    if (model.bossAward.empty()) return;
    const RankAwardParts parts = getIntergralNunInReward(model.bossAward);
    // Cleared only after `parts` has been taken from it. The next hall then finds it empty and
    // doesn't show the page again.
    model.bossAward.clear();
    parent.add(createResultPage({.index = ResultKind::rankAward, .nPoint = parts.points, .tAward = parts.rest},
                                model.bossRank));
}

void startWindowCountdown(Group& screen, GameTime end, const std::string& endText, Action onEnd) {
    // Holds `endText` and `onEnd` by value, since it runs long after this function has returned.
    const Action showEnd{
        screen, [endText, onEnd] {
            gUI::showTextOption({.texts = {endText}, .showType = gUI::ShowType::okOnly, .okListener = onEnd});
        }};
    gFunc::countDown(
        {.stages = {{.end = end, .onEnd = showEnd, .showsZero = false}}, .isCallback = true, .owner = &screen});
}

void addFlags(Group& screen) {
    const auto flag = [&screen](Point place, bool isRandomStart) {
        const auto sprite = screen.add(
            gUI::createEffectSprite({.name = "flag_1", .time = 500ms, .loop = endless, .noRemove = true}), place);
        // Gives a start from 0 to 0.99, so that the second flag seldom waves in step with the
        // first.
        if (isRandomStart) sprite->seek(rng().between(0, 99) / 100.0);
    };
    flag({120, 520}, false);
    flag({630, 520}, true);
}

// The order of adding is the order of depth: background, flags, then the frame over them. The top
// edge is the bottom picture flipped by a `yScale` of -1, each 40 from its side of the screen.
void addBattleGround(Group& screen) {
    screen.add(newImage("assets/image/bg/bg107.jpg", screen::size), screen::center);
    addFlags(screen);
    const auto top = screen.add(newImage("assets/image/bg/bg58.png"), {screen::center.x, 40});
    top->yScale = -1;
    screen.add(newImage("assets/image/bg/bg58.png"), {screen::center.x, screen::height - 40});
}

}  // namespace tavorin::raid
