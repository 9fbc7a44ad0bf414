// Built with floating-point contraction off: every product must round as the server's does.
#include "scene/map/yamen/duelReplay.h"

#include <algorithm>
#include <cmath>

#include "util/fightRandom.h"

namespace tavorin::yamen {
namespace {

constexpr int maxHits = 10'000;  // A duel of fighters who deal no damage would never end.

// Takes two draws per hit, crit first and factor second, whether or not the hit is a crit; another
// order or number would shift all later draws. An own servant with totalBookAttr 100, fightAdd 20,
// critAdd 50 and skillAdd 10 does 9200, then 11040, and on a crit 16560, then 18216, before the
// factor.
double hitDamage(const Fighter& attacker, bool isOwn, const Boosts& boosts, FightGenerator& random, Hit& hit) {
    double damage = 200 + static_cast<double>(attacker.totalBookAttr) * 90;
    if (isOwn) damage = damage * (1 + boosts.fightAdd / 100);
    hit.critDraw = random.randomNext(10'000);
    // A critRatio of 25 gives 2500, so draws up to and including 2500 crit.
    hit.critThreshold = attacker.critRatio * 100;
    hit.isCrit = static_cast<double>(hit.critDraw) <= hit.critThreshold;
    if (hit.isCrit) {
        damage = damage * (1 + attacker.critAdd / 100);
        if (isOwn) damage = damage * (1 + boosts.skillAdd / 100);
    }
    hit.factor = random.randomFloat(0.9, 1.1);
    return std::floor(damage * hit.factor);
}

}  // namespace

bool getIsFightFirst(int ownLV, int rivalLV, std::int64_t draw) {
    // In doubles: levels from a reply may be as high as an int goes.
    const double levels = static_cast<double>(ownLV) + rivalLV;
    if (levels <= 0) return draw <= 50;
    // Levels 60 and 40 give 60, so a draw of 60 still lets the own servant start.
    const double threshold = static_cast<double>(ownLV) * 100 / levels;
    return static_cast<double>(draw) <= threshold;
}

DuelScript replayDuel(const Fighter& own, const Fighter& rival, const Boosts& boosts, std::int64_t seed) {
    FightGenerator random;
    random.randomseed(seed);
    // The first draw after seeding, ahead of those for the hits.
    DuelScript script{.isOwnFirst = getIsFightFirst(own.lv, rival.lv, random.randomNext(100))};
    Amount ownHP = own.curHP;
    Amount rivalHP = rival.curHP;
    bool isOwnTurn = script.isOwnFirst;
    while (ownHP > 0 && rivalHP > 0 && std::ssize(script.hits) < maxHits) {
        Hit hit{.attacker = isOwnTurn ? Side::own : Side::rival, .ownHPBefore = ownHP, .rivalHPBefore = rivalHP};
        hit.damage = static_cast<Amount>(hitDamage(isOwnTurn ? own : rival, isOwnTurn, boosts, random, hit));
        Amount& defender = isOwnTurn ? rivalHP : ownHP;
        // HP stops at 0, but the hit keeps its full damage.
        defender = std::max<Amount>(defender - hit.damage, 0);
        script.hits.push_back(hit);
        isOwnTurn = !isOwnTurn;
    }
    script.ownHPAfter = ownHP;
    script.rivalHPAfter = rivalHP;
    return script;
}

}  // namespace tavorin::yamen
