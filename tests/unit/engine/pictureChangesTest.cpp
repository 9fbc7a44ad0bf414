#include <gtest/gtest.h>

#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

TEST(PictureChanges, ATextureBehindTakesWhatChangedSinceOnlyWhileEachRevisionIsKnown) {
    Picture page;
    page.changed({0, 0, 10, 10});
    page.changed({20, 0, 30, 12});
    page.changed({0, 12, 5, 20});
    EXPECT_EQ(page.changedSince(2), (Bounds{0, 12, 5, 20}));
    EXPECT_EQ(page.changedSince(0), (Bounds{0, 0, 30, 20}));
    // A texture made before the first change kept, or for a revision yet to come, takes all.
    EXPECT_EQ(page.changedSince(-1), std::nullopt);
    EXPECT_EQ(page.changedSince(7), std::nullopt);

    // A revision that did not say what it changed might have changed anything.
    ++page.revision;
    page.changed({40, 40, 50, 50});
    EXPECT_EQ(page.changedSince(3), std::nullopt);
    EXPECT_EQ(page.changedSince(2), std::nullopt);
    EXPECT_EQ(page.changedSince(4), (Bounds{40, 40, 50, 50}));

    // Only the latest are kept.
    for (int each = 0; each < 1000; ++each) page.changed({0, 0, 1, 1});
    EXPECT_EQ(page.changedSince(4), std::nullopt);
    EXPECT_EQ(page.changedSince(page.revision - 1), (Bounds{0, 0, 1, 1}));
}

}  // namespace
}  // namespace tavorin
