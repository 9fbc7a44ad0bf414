/*
 * Checks the text routines on mixed Chinese and Latin text, on broken UTF-8 and on unbalanced
 * input, and then the masking of secrets in messages. Widths are counted in columns, which differ
 * from both bytes and characters. Malformed input must give a defined result: counting may drop
 * stray bytes, but cutting has to keep them all.
 */
#include <fmt/format.h>

#include "util/text.h"

#include <gmock/gmock.h>

#include "util/secrets.h"

namespace tavorin::common {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TextRoutines, CountsCharactersAndColumns) {
    EXPECT_EQ(ulen("ab中文"), 4);
    // A character of several bytes is one column narrower than its byte count: two bytes give 1,
    // three give 2, four give 3.
    for (const auto& [text, width] :
         std::map<std::string, int>{{"", 0}, {"ab中文", 6}, {"é", 1}, {"😀", 3}, {"勿a", 3}, {"勿勿", 4}}) {
        EXPECT_EQ(wlen(text), width) << text;
    }
    // A stray continuation byte joins the character before it, or is dropped if there is none.
    // Lead bytes without their followers are dropped too.
    EXPECT_THAT(ustring("\x80z\x80\xC0中\xFF"), ElementsAre("z\x80", "中"));
}

TEST(TextRoutines, CutsByWidthAndLosesNothing) {
    // A character is taken as long as the width so far is below the limit, so a piece may
    // overshoot: "ab" is 2, and the next character makes it 4.
    EXPECT_THAT(cut("ab中", 3), ElementsAre("ab中"));
    EXPECT_THAT(cut("一二三", 4), ElementsAre("一二", "三"));
    EXPECT_THAT(cut("", 4), IsEmpty());
    EXPECT_EQ(shorten("一二三", 4), "一二...");
    EXPECT_EQ(shorten("一二", 4), "一二");
    for (const std::string text : {"éé", "😀", "勿a", "\x80z\xE4\xB8", "\xFF\xFF"}) {
        // Width 0 must still end and give back the whole text.
        for (const int width : {0, 1, 2, 5}) EXPECT_EQ(fmt::format("{}", fmt::join(cut(text, width), "")), text);
    }
}

TEST(TextRoutines, SplitsAndReadsBrackets) {
    EXPECT_THAT(split("a..b.", "."), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", "#"), ElementsAre(""));
    EXPECT_THAT(split("a", ""), ElementsAre("a"));
    EXPECT_THAT(getNumInString("]a[1]b[2[3]][[4]"), ElementsAre("1", "2[3]", "4"));
    // Values put in are not looked up again: [1] becomes [2] and stays so. A number without an
    // entry keeps its place.
    EXPECT_EQ(sbuNumtoString("[1]得[2]%[1][3]]", {{"1", "2"}, {"2", "50%"}}), "[2]得[50%]%[2][3]]");
}

TEST(TextRoutines, CodesAddresses) {
    EXPECT_EQ(urlEncode("a b_-.中"), "a+b%5F-.%E4%B8%AD");
    // Escapes that are not two hex digits stay as written, including "%-1", which a number parser
    // might accept as signed.
    EXPECT_EQ(urlDecode("a+b%5f%E4%B8%AD%G1%-1%4"), "a+b_中%G1%-1%4");
    EXPECT_THAT(getUrl("https://a.b/c/d"), testing::Pair("https://a.b/", "c/d"));
    EXPECT_THAT(getUrl("a/b"), testing::Pair("a/b", ""));
}

TEST(Secrets, AreMaskedWhereverTheyStand) {
    // Keys match in any case, and an escaped quote does not end a value. JSON held in a string is
    // masked with its own level of escapes, a value cut short is masked to the end, and an empty
    // one stays.
    const std::map<std::string, std::string> cases{
        {R"({"guid":7,"session":"a b,c","x":1})", R"({"guid":7,"session":"***","x":1})"},
        {R"({"passWord": "a\"b\\", "firstPwd":123})", R"({"passWord": "***", "firstPwd":***})"},
        {R"({"ext":"{\"token\":\"a\\\"b\",\"id\":1}"})", R"({"ext":"{\"token\":\"***\",\"id\":1}"})"},
        {"http://a/?access_token=abc&b=1", "http://a/?access_token=***&b=1"},
        {R"({"session":"cut sho)", R"({"session":"***)"},
        {R"(the session 結束 {"pwd":""})", R"(the session 結束 {"pwd":""})"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(maskSecrets(text), masked);
}

}  // namespace
}  // namespace tavorin::common
