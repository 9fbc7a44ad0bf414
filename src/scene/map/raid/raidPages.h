#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"
#include "gamelib/battle/resultCard.h"
#include "tools/timelib.h"

namespace tavorin::raid {

class RaidViewModel;

enum class ResultKind { bossHurt = 1, waveDestroyed, bossKilled, rankAward, waveSurvived };

struct ResultPageOptions {
    ResultKind index = ResultKind::bossHurt;
    Amount nPoint = 0;
    Awards tAward;
    Amount hurtValue = 0;
    int level = 0;
    /// The page has gone by then.
    Action listener;
};

/// The card that every strike and every delivered rank award ends in.
Ref<ResultCard> createResultPage(const ResultPageOptions& options, int bossRank = 0);

/// The rank award that has come, once: the view-model lets go of it.
void showRankAward(Group& parent, RaidViewModel& model);
/// The battlefield behind the legion and the boss, with its two flags and its frame.
void addBattleGround(Group& screen);
/// The two flags over the camp.
void addFlags(Group& screen);
/// Counts down to the end of a fight's window and then shows its end dialog, whose OK runs `onEnd`. A screen built
/// after the end shows it at once. It stops with `screen`.
void startWindowCountdown(Group& screen, GameTime end, const std::string& endText, Action onEnd);
/// The wave's `name`, "" for a wave without a row.
std::string waveName(int wave);

}  // namespace tavorin::raid
