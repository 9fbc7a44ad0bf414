#pragma once

#include <array>
#include <optional>

#include "engine/display/group.h"
#include "engine/loop/timers.h"
#include "gamelib/battle/armyFigures.h"

namespace tavorin {

/// The player's army stands on the left.
enum class BattleSide { left, right };

struct BattlePace {
    Milliseconds timeLimit;
    /// Between the last strike and the completion. The screen is blocked meanwhile.
    Milliseconds closingPause;
    bool blocksThroughout;
};

inline constexpr BattlePace campaignPace{.timeLimit = 10'000ms, .closingPause = 300ms, .blocksThroughout = false};
inline constexpr BattlePace crusadePace{.timeLimit = 30'000ms, .closingPause = 1'000ms, .blocksThroughout = true};

/// Two armies of small figures that act out, along eight lanes, a fight that the server has decided.
class Battlefield : public Group {
public:
    struct Options {
        ArmyFigures figures;
        BattlePace pace = campaignPace;
        /// At every strike, with the side that was struck, even when the figure survives it.
        Callback<void(BattleSide)> onRoleDeadFunc;
    };

    explicit Battlefield(const Options& options);
    ~Battlefield() override;

    /// Once for each battlefield. Removing it ends the fight without `onComplete`.
    void showAnimations(bool isLeftWin, Action onComplete);
    /// Ends the fight at its next tick.
    void skip() { isSkipAnimation_ = true; }

private:
    class Fighter;
    using Fighters = std::vector<Ref<Fighter>>;

    struct Army {
        Fighters all;                   // Until they have faded out.
        std::array<Fighters, 8> lanes;  // The living.
    };

    void lineUp(BattleSide side, const std::vector<int>& kinds);
    void tick();
    void step(Army& own, Army& enemy);
    void attack(Fighter& fighter, Fighters& enemies);
    void sortByDepth();
    bool isOver() const;
    void finish();
    void blockScreen();
    void releaseScreenAndSound();

    Options options_;
    Army left_;
    Army right_;
    bool isLeftTurn_ = true;
    bool isSkipAnimation_ = false;
    Milliseconds startedAt_{};
    Timer dinTimer_;
    std::optional<int> dinChannel_;
    Ref<Node> blocker_;
    Action onComplete_;
};

}  // namespace tavorin
