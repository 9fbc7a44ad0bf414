/*
 * Plays the feast's small scenes on a bare root and checks them at chosen moments. An animated
 * scene reports its end through tell, and told shows what has been reported, so a test can prove
 * that the end has come and that it had not come sooner. The root's child count shows whether a
 * scene has taken its own nodes away.
 */
#include "scene/map/feast/guestScenes.h"
#include "scene/map/feast/houseSeats.h"
#include "support/playerWidgetTest.h"

namespace tavorin::feast {
namespace {

using FeastScenes = PlayerWidgetTest;

TEST_F(FeastScenes, ADisruptedSeatSwingsElevenTimesAndComesBack) {
    // Counted before the seat is added, so the seat itself is the one extra child at the end.
    const std::size_t before = root.children().size();
    const auto seat = root.add(newGroup(), {200, 300});
    shakeSeat(root, *seat, tell("shaken"));
    wait(550ms);
    EXPECT_NE(seat->x, 200);
    EXPECT_EQ(told(), "");
    wait(600ms);
    EXPECT_EQ(told(), "shaken");
    EXPECT_EQ(seat->x, 200);
    // The mask has gone with the shake.
    EXPECT_EQ(root.children().size(), before + 1);
}

TEST_F(FeastScenes, TheThanksCloseOnlyOnceEveryAwardHasRisen) {
    const Awards awards{AwardTuple::of(PlayerValue::money, 100), AwardTuple::of(PlayerValue::food, 100),
                        AwardTuple::of(PlayerValue::soldier, 100)};
    const std::size_t before = root.children().size();
    showThanks(root, {.name = "某甲", .tAward = awards}, tell("closed"));
    // The three taps fall at about 2200, 2500 and 3100 ms; the last award lands at 2800 ms, so
    // only the third tap may close.
    wait(2200ms);
    tap(screen::center);
    EXPECT_EQ(told(), "");
    // The third award rises from 1900 ms for 900 ms.
    wait(300ms);
    tap(screen::center);
    EXPECT_EQ(told(), "");
    wait(600ms);
    shot("feastThanks");
    tap(screen::center);
    wait(50ms);
    EXPECT_EQ(told(), "closed");
    EXPECT_EQ(root.children().size(), before);

    showThanks(root, {.name = "某甲"}, tell("closed"));
    wait(1150ms);
    tap(screen::center);
    wait(50ms);
    EXPECT_EQ(told(), "closed");
}

TEST_F(FeastScenes, AGiftLaysItsDishOnTheDeskAndAnyOtherWayOfJoiningNone) {
    for (const int joinType : {1, 2, 3, 4, 5, 0}) {
        const Guest guest{.name = "某甲", .seat = 1, .userID = 9, .joinType = joinType};
        std::vector<std::string> pictures;
        newSeatBox(1, 1, &guest)->forEachLeaf([&](Node& node) {
            if (const auto* image = dynamic_cast<const Image*>(&node)) pictures.emplace_back(image->path());
        });
        // Types 1 to 3 lay a dish; for 4, 5 and 0 this path must not turn up.
        const std::string dish = fmt::format("assets/image/scene/feast/desk/{}.png", joinType);
        EXPECT_EQ(std::ranges::count(pictures, dish), joinType >= 1 && joinType <= 3 ? 1 : 0) << joinType;
    }
}

}  // namespace
}  // namespace tavorin::feast
