/*
 * Checks the text and number helpers of the game with fixed inputs: award rows turned into text or
 * merged, random names, map point names, unlock conditions, regenerating counters and typed
 * amounts.
 */
#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gFunc/randomNames.h"
#include "support/playerFixture.h"
#include "util/text.h"

namespace tavorin::gFunc {
namespace {

using GFuncTest = PlayerFixture;

Awards awards(const Json& rows) {
    return parseAwards(rows.elements());
}

TEST_F(GFuncTest, AwardTexts) {
    const Awards list = awards("[[1, 2, 0, 100], [3, 1, 1, 2], [4, 1, 1, 3], [3, 0, 11, 500]]"_json);
    EXPECT_EQ(getAwardToStr(list), "銀兩+100、武力屬性+1000+2、親密度+3、書籍經驗+500");
    EXPECT_EQ(getAwardToFullStr(list, "x"), "銀兩x100、甲武力屬性+1000x2、婉娘親密度x3、書籍經驗x500");
    EXPECT_EQ(getAwardToStr({}), "");
    // The first and third rows merge, 100 + 50 = 150, although their third fields differ, and the
    // sum keeps the place of the first. The other two differ in that same field, 9 and 10, and
    // stay apart, so whether it counts depends on the kind of award.
    EXPECT_EQ(conbineFormat(awards("[[1, 2, 5, 100], [3, 7, 9, 1], [1, 2, 0, 50], [3, 7, 10, 1]]"_json)),
              awards("[[1, 2, 0, 150], [3, 7, 9, 1], [3, 7, 10, 1]]"_json));
}

TEST_F(GFuncTest, RandomNames) {
    const Json& pools = dataModule("assets/data/namePools.json");
    EXPECT_EQ(std::tuple(pools["epithets"].size(), pools["surnames"].size(), pools["givenNames"].size()),
              std::tuple(330, 252, 684));
    for (int draw = 0; draw < 100; ++draw) {
        EXPECT_THAT(common::ulen(getName()), testing::AnyOf(2, 3, 4));
        // One or two groups, each of non-digits followed by a number up to 100.
        EXPECT_THAT(getName1(), testing::MatchesRegex("([^0-9]+(100|[0-9]{1,2})){1,2}"));
    }
}

TEST_F(GFuncTest, PointNamesAndUnlockTexts) {
    // The digits split as 003, 05 and 09.
    EXPECT_EQ(splitMapDetailID("0030509"), (MapPoint{3, 5, 9}));
    EXPECT_EQ(getPointName("0020501"), "2.柳溪鎮(五)");
    EXPECT_EQ(getPointName("0011201"), "1.清河村(十二)");
    // The first number is not always the one shown: 003 with 01 is the sixth part of place 2.
    EXPECT_EQ(getPointName("0030101"), "2.柳溪鎮(六)");

    const std::map<int, std::string> texts = {{1, "官品達正九品"},  {2, "擁有1個子嗣"}, {3, "子嗣科舉次數達1次"},
                                              {4, "通關 2.柳溪鎮"}, {5, "官品達無"},    {6, "解鎖15名門客"},
                                              {9, "通關 80"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(getSceneUnlockStr(id), text);
    EXPECT_EQ(getSceneUnlockStr(12), std::nullopt);
}

TEST_F(GFuncTest, ACounterKeepsThePartOfASpanThatHasRun) {
    // The span is 200 and the limit 5. In the first case 450 has passed: two whole spans give 2 +
    // 2 = 4 and move the time to 500, keeping the remaining 50. Reaching the limit sets the time
    // to now, 800, instead of 700, and a full count is left untouched.
    const struct {
        GameTime now;
        RegeneratingCount before, after;
    } cases[] = {{550, {2, 100}, {4, 500}},
                 {800, {2, 100}, {5, 800}},
                 {800, {5, 100}, {5, 100}},
                 {299, {2, 100}, {2, 100}},
                 {300, {2, 100}, {3, 300}}};
    for (const auto& each : cases) {
        timelib::setCurTime(each.now);
        EXPECT_EQ(calPoint(each.before, 5, 200), each.after) << each.now;
    }
}

TEST_F(GFuncTest, TypedInput) {
    for (const char* text : {"12", "0.5", "2147483647"}) EXPECT_TRUE(isCheck(text)) << text;
    for (const char* text : {"", "0", "-3", "abc", "12a", "2147483648"}) EXPECT_FALSE(isCheck(text)) << text;
    // A number to send is whole as well: "0.5" would go out as 0, which names nobody or everybody.
    for (const auto& [text, number] : {std::pair<const char*, std::optional<Amount>>{"12", 12},
                                       {"2147483647", 2147483647},
                                       {"0.5", std::nullopt},
                                       {"12.5", std::nullopt},
                                       {"0", std::nullopt},
                                       {"12a", std::nullopt}})
        EXPECT_EQ(typedNumber(text), number) << text;
    // Empty text has no character outside the set, so it matches.
    EXPECT_TRUE(isStringMatch("", CharacterSet::digits));
    EXPECT_FALSE(isStringMatch("12a", CharacterSet::digits));
    EXPECT_TRUE(isStringMatch("12aZ", CharacterSet::lettersAndDigits));
    EXPECT_FALSE(isStringMatch("12字", CharacterSet::lettersAndDigits));
}

}  // namespace
}  // namespace tavorin::gFunc
