#include <gmock/gmock.h>

#include "scene/map/yamen/duelReplay.h"

namespace tavorin::yamen {
namespace {

using testing::ElementsAre;
using testing::Field;

auto hitOf(Side side, Amount damage, bool isCrit) {
    return AllOf(Field(&Hit::attacker, side), Field(&Hit::damage, damage), Field(&Hit::isCrit, isCrit));
}

TEST(YamenReplay, OwnFirstUpToTheLevelShareOfTheDraw) {
    struct Case {
        int ownLV, rivalLV;
        std::int64_t draw;
        bool isOwnFirst;
    };
    for (const Case& each : {Case{60, 120, 33, true}, Case{60, 120, 34, false}, Case{60, 60, 50, true},
                             Case{60, 60, 51, false}, Case{120, 60, 66, true}, Case{120, 60, 67, false},
                             Case{2147483647, 76, 99, true}, Case{76, 2147483647, 1, false}}) {
        EXPECT_EQ(getIsFightFirst(each.ownLV, each.rivalLV, each.draw), each.isOwnFirst)
            << each.ownLV << " against " << each.rivalLV << ", draw " << each.draw;
    }
}

// The seed was chosen backwards through the generator so that its draws are 26 (the own servant first), any crit
// draw, and a factor draw of 500,000: 0.95.
TEST(YamenReplay, TheWorkedExampleOfOneHit) {
    const DuelScript script = replayDuel({.lv = 60, .curHP = 9'000, .maxHP = 9'000, .totalBookAttr = 10},
                                         {.lv = 60, .curHP = 1'000}, {}, 18'369'214);
    ASSERT_TRUE(script.isOwnFirst);
    ASSERT_THAT(script.hits, ElementsAre(hitOf(Side::own, 1'045, false)));
    EXPECT_DOUBLE_EQ(script.hits[0].factor, 0.95);
    EXPECT_EQ(script.hits[0].rivalHPBefore, 1'000);
}

// Seed 1 draws 33 for the first strike, then 3,484 against a crit threshold of 500 and the factor 0.9980351.
TEST(YamenReplay, TheFirstDrawsOfSeedOne) {
    const DuelScript script =
        replayDuel({.lv = 60, .curHP = 1'000'000, .maxHP = 1'000'000, .totalBookAttr = 1'000, .critRatio = 5},
                   {.lv = 60, .curHP = 90'022, .maxHP = 90'022}, {}, 1);
    ASSERT_TRUE(script.isOwnFirst);
    ASSERT_THAT(script.hits, ElementsAre(hitOf(Side::own, 90'022, false)));
    EXPECT_EQ(script.hits[0].critDraw, 3'484);
    EXPECT_DOUBLE_EQ(script.hits[0].critThreshold, 500);
    EXPECT_DOUBLE_EQ(script.hits[0].factor, 0.9980351);
}

// Worked by hand from the seed: each hit takes a crit draw and then a factor draw, the sides alternate, and the
// duel stops at the hit that empties one side.
TEST(YamenReplay, DuelsWorkedByHand) {
    const DuelScript plain = replayDuel({.lv = 60, .curHP = 3'000, .maxHP = 3'000, .totalBookAttr = 10},
                                        {.lv = 60, .curHP = 2'000, .maxHP = 2'000, .totalBookAttr = 5}, {}, 12'345);
    EXPECT_FALSE(plain.isOwnFirst);
    EXPECT_THAT(plain.hits, ElementsAre(hitOf(Side::rival, 697, false), hitOf(Side::own, 1'090, false),
                                        hitOf(Side::rival, 589, false), hitOf(Side::own, 1'061, false)));

    // Against a rival of twice the level the draw 29 still lies under 33.3; every own hit crits, with both boosts.
    const DuelScript boosted = replayDuel(
        {.lv = 60, .curHP = 5'000, .maxHP = 5'000, .totalBookAttr = 10, .critRatio = 100, .critAdd = 50},
        {.lv = 120, .curHP = 4'000, .maxHP = 4'000, .totalBookAttr = 20}, {.fightAdd = 10, .skillAdd = 20}, 777);
    EXPECT_TRUE(boosted.isOwnFirst);
    EXPECT_THAT(boosted.hits, ElementsAre(hitOf(Side::own, 2'351, true), hitOf(Side::rival, 1'958, false),
                                          hitOf(Side::own, 2'246, true)));
    EXPECT_EQ(boosted.hits.back().rivalHPBefore, 4'000 - 2'351);
}

TEST(YamenReplay, ACritChanceOfNoneNeverCritsAndOfAHundredAlways) {
    for (std::int64_t seed = 1; seed < 40; ++seed) {
        const DuelScript script = replayDuel({.lv = 60, .curHP = 20'000, .totalBookAttr = 10, .critRatio = 100},
                                             {.lv = 60, .curHP = 20'000, .totalBookAttr = 10}, {}, seed * 7'919);
        for (const Hit& hit : script.hits) EXPECT_EQ(hit.isCrit, hit.attacker == Side::own) << "seed " << seed;
    }
}

}  // namespace
}  // namespace tavorin::yamen
