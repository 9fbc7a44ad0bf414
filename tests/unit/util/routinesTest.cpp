/*
 * Pins down the helper routines for numbers, random draws, lists and files by exact results.
 * Several of them count from 1, cut instead of rounding, or match by form, and the expected values
 * hold them to that. The fight generator carries its seed from draw to draw, so its checks depend
 * on their order, while the general random source is checked by range. The file tests work on real
 * files in a scratch folder.
 */
#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "util/common.h"
#include "util/fightRandom.h"
#include "util/filelib.h"
#include "util/numlib.h"
#include "util/tablelib.h"

namespace tavorin {
namespace {

using testing::ElementsAre;

TEST(Numlib, CutsLargeCountsToAUnit) {
    // Negative numbers and those under 10'000 stay plain. Larger ones are cut to three decimals
    // and lose trailing zeros. 10'030 gives 1.002 because 1.003 has no exact binary form and comes
    // out just under when multiplied up.
    const std::map<double, std::string> cases{{-20'000, "-20000"},  {9'999, "9999"},          {10'030, "1.002萬"},
                                              {12'345, "1.234萬"},  {15'000, "1.5萬"},        {1e8 - 1, "9999.999萬"},
                                              {100'000'000, "1億"}, {123'456'789, "1.234億"}, {9e18, "90000000000億"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(numlib::YW(count), text);
    EXPECT_EQ(numlib::Y(99'999'999), "99999999");
    // The second argument is the number of decimals. W stays with its unit even where the larger
    // one would fit.
    EXPECT_EQ(numlib::Y(123'456'789, 0), "1億");
    EXPECT_EQ(numlib::W(123'456'789, 1), "12345.6萬");
}

TEST(Numlib, WritesDecimalsAndNumerals) {
    // In binary floating point 0.29 * 100 is just under 29, so cutting gives 28.
    EXPECT_EQ(numlib::numPointTwo(0.29), 0.28);
    EXPECT_EQ(numlib::pointTwo(3.14159), " 3.14");
    EXPECT_EQ(numlib::pointTwo(12.5), "12.5");
    for (const auto& [number, text] :
         std::map<int, std::string>{{1, "一"}, {10, "十"}, {11, "十一"}, {20, "二十"}, {35, "三十五"}}) {
        EXPECT_EQ(numlib::numToch100(number), text);
    }
    EXPECT_EQ(numlib::numToCh(11), "");
}

TEST(FightGenerator, DrawsWhatTheServerDraws) {
    FightGenerator generator;
    // This is 98'765 + 10'234'567. The seed of -1 below turns the sign of the first term, which
    // shows it to be the seed times 98'765.
    EXPECT_EQ(generator.randomNext(), 10'333'332);
    EXPECT_EQ(generator.randomNext(10'000), 3'484);
    EXPECT_EQ(generator.randomNext(6), 5);
    EXPECT_EQ(generator.getRandomseed(), 980'350);

    // Without an argument the seed goes back to its start, so the next draw does not depend on
    // those above.
    generator.randomseed();
    EXPECT_EQ(generator.randomFloat(0.9, 1.1), 0.9333333);

    generator.randomseed(-1);
    EXPECT_EQ(generator.randomNext(), 10'234'567 - 98'765);
    // The largest seed must be kept as it is, and a bound of 0 must still give an answer, 1.
    generator.randomseed(INT64_MAX);
    EXPECT_EQ(generator.getRandomseed(), INT64_MAX);
    EXPECT_EQ(generator.randomNext(0), 1);
}

TEST(Random, DrawsWithinAnyBounds) {
    // Read backwards, the seconds begin 025674, so the digits that change fastest lead the seed.
    EXPECT_EQ(Random::seedFromTime(1'489'476'520s), 25'674);
    Random random(1);
    std::set<int> faces;
    // With 100 draws, the chance of missing one of the three faces is negligible.
    for (int draw = 0; draw < 100; ++draw) faces.insert(rng().upTo(3));
    EXPECT_THAT(faces, ElementsAre(1, 2, 3));
    EXPECT_EQ(rng().between(5, 5), 5);
    EXPECT_THAT(rng().between(9'000'000'000, 10'000'000'000), testing::AllOf(testing::Ge(9e9), testing::Le(1e10)));

    std::vector list{1, 2, 3, 4};
    EXPECT_THAT(common::shuffle(list), testing::UnorderedElementsAre(1, 2, 3, 4));
    // shuffle takes the elements out of the list it is given.
    EXPECT_TRUE(list.empty());
    // The last group has two digits, not the twelve of a standard UUID.
    EXPECT_THAT(common::generalGUID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{2}"));
}

TEST(Tablelib, BubbleSortLeavesEqualElementsInItsOwnOrder) {
    std::vector<std::string> list{"B", "A1", "A2"};
    tablelib::bubbleSort(list, [](const std::string& one, const std::string& other) { return one[0] < other[0]; });
    // A stable sort would leave A1 before A2. Callers that need the order of equal elements depend
    // on this one.
    EXPECT_THAT(list, ElementsAre("A2", "A1", "B"));
    // Positions count from 1, and an end beyond the list is cut to its length.
    EXPECT_THAT(tablelib::copy(list, 2, 9), ElementsAre("A1", "B"));
    EXPECT_EQ(tablelib::indexOf(list, "B"), 3);
}

TEST(Filelib, KnowsAFileNameByItsForm) {
    EXPECT_EQ(filelib::getFileParentDir("/a/v1.2/b/c.png"), "/a/v1.2/b");
    // An underscore does not fit the form of a file name, so "v1.2" is taken for the file and "/a"
    // for its folder. With no match at all the result is empty.
    EXPECT_EQ(filelib::getFileParentDir("/a/v1.2/c_d.png"), "/a");
    EXPECT_EQ(filelib::getFileParentDir("/a/c_d.png"), std::nullopt);
    // Here the first match from the left wins, not the last.
    EXPECT_THAT(filelib::getFileNameAndExt("/a/v1.2/c.png").value(), testing::FieldsAre("v1", "2"));
}

TEST(Filelib, CopyingSparesTheTargetUnlessItCanAndMayReplaceIt) {
    const ScratchFolder scratch;
    const std::string root = scratch.path().string() + "/";
    files::replace(root + "from/deep/a_1.txt", "new");
    files::replace(root + "from/b.txt", "new");
    files::replace(root + "to/b.txt", "old");

    filelib::copyDir(root + "from/", root + "to/");
    // A missing source must leave the target untouched even when overwriting is allowed; the read
    // of b.txt below checks this along with copyDir.
    EXPECT_FALSE(filelib::copyFile(root + "missing.txt", root + "to/b.txt", filelib::Overwrite::yes));
    EXPECT_EQ(files::read(root + "to/deep/a_1.txt"), "new");
    EXPECT_EQ(files::read(root + "to/b.txt"), "old");
    EXPECT_TRUE(filelib::copyFile(root + "from/b.txt", root + "to/b.txt", filelib::Overwrite::yes));
    EXPECT_EQ(files::read(root + "to/b.txt"), "new");
}

}  // namespace
}  // namespace tavorin
