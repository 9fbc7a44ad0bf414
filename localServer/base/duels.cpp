/*
 * Fights a duel turn by turn from one seeded number sequence. The first draw decides who starts;
 * after that each turn takes two draws, one for a critical hit and one for the spread of the
 * damage. The client's replay matches only if it draws in the same order, so a draw added, dropped
 * or moved changes what follows.
 */
#include "base/duels.h"

#include <algorithm>
#include <cmath>

namespace tavorin::server {
namespace {

constexpr int longestDuel = 10'000;

/// The game's seeded sequence: the client replays a duel from the same numbers.
class Sequence {
public:
    explicit Sequence(std::int64_t seed) : state_(seed) {}

    std::int64_t next(std::int64_t count) {
        constexpr std::int64_t modulus = 42'949'672;
        // The double remainder brings a negative seed into range; the product stays near 4.2
        // trillion, well within 64 bits.
        state_ = ((state_ % modulus + modulus) % modulus * 98'765 + 10'234'567) % modulus;
        return count < 1 ? 1 : state_ % count + 1;
    }

    /// 0.9000001 to 1.1 in steps of 0.0000001.
    double factor() { return (static_cast<double>(next(2'000'000)) + 9'000'000) / 10'000'000; }

private:
    std::int64_t state_;
};

Amount strike(const Duelist& attacker, bool boosted, Sequence& sequence) {
    double damage = 200 + static_cast<double>(attacker.bookTotal) * 90;
    if (boosted) damage = damage * (1 + attacker.attackBonus / 100);
    // Drawn even when the chance is zero, to keep the sequence in step. A chance of 5 per cent
    // hits on draws 1 to 500.
    const auto critDraw = static_cast<double>(sequence.next(10'000));
    if (critDraw <= attacker.critChance * 100) {
        damage = damage * (1 + attacker.critBonus / 100);
        if (boosted) damage = damage * (1 + attacker.skillBonus / 100);
    }
    return static_cast<Amount>(std::floor(damage * sequence.factor()));
}

}  // namespace

DuelOutcome fightDuel(const Duelist& own, const Duelist& rival, std::int64_t seed, bool isOwnBoosted) {
    Sequence sequence(seed);
    // Levels 30 and 10 give 75: the own side starts on draws 1 to 75.
    const double ownShare = static_cast<double>(own.lv) * 100 / std::max(own.lv + rival.lv, 1);
    bool isOwnTurn = static_cast<double>(sequence.next(100)) <= ownShare;
    DuelOutcome outcome{.ownHP = own.hp, .rivalHP = rival.hp};
    for (int turn = 0; turn < longestDuel && outcome.ownHP > 0 && outcome.rivalHP > 0; ++turn) {
        const Amount damage = strike(isOwnTurn ? own : rival, isOwnTurn && isOwnBoosted, sequence);
        outcome.hits.push(Json::array({isOwnTurn ? 1 : 2, outcome.ownHP, outcome.rivalHP, damage}));
        Amount& defender = isOwnTurn ? outcome.rivalHP : outcome.ownHP;
        defender = std::max<Amount>(defender - damage, 0);
        isOwnTurn = !isOwnTurn;
    }
    return outcome;
}

}  // namespace tavorin::server
