/*
 * Pins down the client's alliance rules: which form entries pass and which toast a refused one
 * raises, how JSON replies fill the view model, during which hours the boss can be opened, and how
 * shop offers and log lines are built. The toast tests read the screen through sees, so they
 * depend on the waits around each check. The tests on hours move the shared game clock with
 * timelib::setCurTime and count from the midnight that began the day.
 */
#include "scene/map/alliance/allianceViewModel.h"
#include "scene/map/alliance/boss.h"
#include "scene/map/alliance/logRow.h"
#include "support/clientTest.h"

namespace tavorin::alliance {
namespace {

using Alliance = ClientTest;
using testing::IsEmpty;

/// Each check on its own clear screen, so that one toast does not stand for another.
class AllianceChecks : public Alliance {
protected:
    // The check is called once, between the two waits, because calling it is what raises the
    // toast. With an empty toast only the result is tested and nothing is looked for on the
    // screen.
    void expectToast(const std::function<bool()>& check, bool passes, const std::string& toast) {
        wait(1500ms);
        EXPECT_EQ(check(), passes) << toast;
        wait(200ms);
        if (!toast.empty()) {
            EXPECT_TRUE(sees(toast)) << toast;
        }
    }
};

TEST_F(AllianceChecks, FieldsKeepToTheirRules) {
    // The cases sit on the edges of the limits. A password of 5 or 16 characters fails for its
    // length and one of 6 or 15 passes, while abc_123 is long enough and fails for its underscore.
    // Names are counted in characters, not bytes: eight Chinese characters take 24 bytes in UTF-8
    // and still pass, nine do not.
    const struct {
        std::string text;
        FieldType type;
        bool passes;
        std::string toast;
    } cases[] = {
        {"", FieldType::qq, true, ""},
        {"12a", FieldType::qq, false, "QQ格式錯誤！"},
        {"1234567890123456", FieldType::qq, false, "QQ格式過長！"},
        {"", FieldType::password, false, "密碼不能為空!"},
        {"ab1c2", FieldType::password, false, "密碼長度錯誤！"},
        {"abc_123", FieldType::password, false, "密碼格式錯誤！"},
        {"abc123", FieldType::password, true, ""},
        {"abcdefghij12345", FieldType::password, true, ""},
        {"abcdefghij123456", FieldType::password, false, "密碼長度錯誤！"},
        {"一二三四五六七八", FieldType::name, true, ""},
        {"一二三四五六七八九", FieldType::name, false, "聯盟名稱長度錯誤！"},
        {"", FieldType::name, false, "聯盟名稱長度錯誤！"},
        {std::string(41, 'a'), FieldType::notice, false, "對內公告超過40個字符！"},
        {"一二三四五六七八九十一二三四五六", FieldType::weiXin, false, "微信格式過長！"},
    };
    for (const auto& [text, type, passes, toast] : cases) {
        expectToast([&] { return AllianceViewModel::checkField(text, type); }, passes, toast);
    }
}

TEST_F(AllianceChecks, ATypedIdMustBeAWholeNumberInRange) {
    // Two refusals are told apart. Whole numbers that are zero, negative or above 2147483647 get
    // the toast for a missing alliance; text that is no whole number, the empty text included,
    // gets the one asking for a number. So 1e3 is refused as text, while +12 is read as 12.
    const struct {
        std::string text;
        std::optional<int> id;
        std::string toast;
    } cases[] = {
        {"0", {}, "聯盟不存在"},          {"-5", {}, "聯盟不存在"},
        {"2147483648", {}, "聯盟不存在"}, {"abc", {}, "請輸入大于0的數字"},
        {"1e3", {}, "請輸入大于0的數字"}, {"", {}, "請輸入大于0的數字"},
        {"2147483647", 2147483647, ""},   {"+12", 12, ""},
    };
    for (const auto& [text, id, toast] : cases) {
        // isCheck gives back the id instead of a bool, so expectToast does not fit here, but the
        // same waits are needed.
        wait(1500ms);
        EXPECT_EQ(AllianceViewModel::isCheck(text), id) << text;
        wait(200ms);
        if (!toast.empty()) {
            EXPECT_TRUE(sees(toast)) << text;
        }
    }
}

TEST(AllianceNames, NameTheFieldOfTheFirstFault) {
    // The place in the list decides which field the message names. The third entry is at fault
    // too, but the second comes first and is the one reported.
    EXPECT_EQ(AllianceViewModel::checkName({"甲乙", "wx 1", "\\"}), "微信不允許包含空格！");
    // The full-width space U+3000 counts as a space.
    EXPECT_EQ(AllianceViewModel::checkName({"甲\u3000乙"}), "聯盟名稱不允許包含空格！");
    EXPECT_EQ(AllianceViewModel::checkName({"", "", "", "a\\b"}), "密碼不允許包含\\！");
    EXPECT_EQ(AllianceViewModel::checkName({"", "", "a\"b"}, FormKey::isCreate), "對內公告不允許包含\"！");
    EXPECT_EQ(AllianceViewModel::checkName({"好", "", "", "", "宣言"}), std::nullopt);
}

TEST_F(Alliance, MappingFillsWhatIsMissingWithDefaults) {
    const auto model = make<AllianceViewModel>();
    model->mappingEnter(
        *Json::parse(R"({"info": [1, "公告", 2, 5, 9, 3, 0, 0], "base": [10, 500, 200, 60, [[1, 0], [2, 100]]],
                                          "aBase": [7, "甲盟", 3], "isAssign": 1})"));
    EXPECT_EQ(model->allianceInfo.allianceID, 7);
    EXPECT_EQ(model->allianceInfo.position, AlliancePosition::deputy);
    EXPECT_TRUE(model->positionLimit.isChangeInfo);
    EXPECT_THAT(model->allianceInfo.isGetAllianceRecharge, IsEmpty());
    EXPECT_EQ(model->allianceFightOpenLv, 3);
    // The pairs are keyed by their first number, so [2, 100] is found under 2 and not under its
    // place in the list.
    EXPECT_EQ(model->needContribution[2], 100);
    EXPECT_EQ(model->getExitCanEnterTime(), 70);
    EXPECT_EQ(model->allianceInfo.notice, "");  // The record's notice, which it lacks, wins over the info's.
    EXPECT_EQ(model->isAssign, 1);

    // A position outside 1 to 4 keeps no rights it does not have.
    model->mappingAllianceInfo(*Json::parse(R"([0, "", 9])"));
    // The model still held deputy from the mapping above, so 9 has to reset the position and not
    // just be ignored.
    EXPECT_EQ(model->allianceInfo.position, AlliancePosition::none);
    EXPECT_EQ(model->getPositionName(), "");

    // A null base means no alliance: the id 7 from before is dropped, the level falls back to 1,
    // not 0, and the player's own record has to agree.
    model->mappintAllianceBaseInfo(Json());
    EXPECT_EQ(model->allianceInfo.allianceID, 0);
    EXPECT_EQ(model->allianceInfo.lv, 1);
    EXPECT_EQ(player.alliance.allianceID, 0);
}

TEST_F(Alliance, TheBossOpensFromOneToElevenAtNight) {
    // Taken once, before the loop starts to move the clock, so that each case counts from the same
    // midnight.
    const GameTime midnight = timelib::get24Sec() - 24 * 3600;
    const struct {
        GameTime at;
        // Both ends belong to the opening hours: 3600 is 01:00:00 and 23 * 3600 is 23:00:00.
        bool allowed;
    } cases[] = {{3599, false}, {3600, true}, {23 * 3600, true}, {23 * 3600 + 1, false}};
    for (const auto& [at, allowed] : cases) {
        wait(1500ms);
        timelib::setCurTime(midnight + at);
        EXPECT_EQ(AllianceViewModel::checkCanOpenBoss(), allowed) << at;
    }
}

TEST_F(Alliance, TheBossFightEndsOnlyAfterHalfPastEleven) {
    const GameTime midnight = timelib::get24Sec() - 24 * 3600;
    const GameTime halfPastEleven = 23 * 3600 + 1800;
    const struct {
        GameTime at;
        bool isOver;
        std::string left;
    } cases[] = {{halfPastEleven - 1, false, "00:00:01"},
                 {halfPastEleven, false, "00:00:00"},
                 {halfPastEleven + 1, true, "00:00:00"}};
    for (const auto& [at, isOver, left] : cases) {
        // At 23:30:00 exactly the countdown already reads zero but the fight is not yet over; that
        // takes one more second, and the countdown then stays at zero instead of going negative.
        timelib::setCurTime(midnight + at);
        EXPECT_EQ(isPastFlight(), isOver) << at;
        EXPECT_EQ(timelib::format(secondsToFlight()), left) << at;
    }
}

TEST_F(Alliance, TheShopAddsOnlyWhatTheNextLevelBringsNew) {
    const auto model = make<AllianceViewModel>();
    model->allianceInfo.lv = 1;
    const auto offer = model->getExchange();
    // Without any current row the inner loop below would compare nothing and the test would pass
    // for no reason.
    ASSERT_FALSE(offer.current.empty());
    for (const ExchangeRow* next : offer.next) {
        EXPECT_EQ(next->lv, 2);
        for (const ExchangeRow* current : offer.current) EXPECT_NE(next->rewardFormat.id, current->rewardFormat.id);
    }
    model->allianceInfo.lv = 99;
    EXPECT_THAT(model->getExchange().next, IsEmpty());
}

TEST_F(Alliance, LogLinesOfUnknownKindsOrRowsAreEmpty) {
    const auto line = [](std::string_view row) { return describeLogEntry(parseLogEntry(*Json::parse(row))); };
    EXPECT_THAT(line(R"([13, ["甲"], "08:00"])").line, IsEmpty());
    EXPECT_THAT(line(R"([1, ["甲", 999], "08:00"])").line, IsEmpty());
    EXPECT_THAT(line(R"([5, ["甲", 7, "乙", 1], "08:00"])").line, IsEmpty());
    // The JSON type of the flag matters in kind 11: the text "0" reads as closed and the number 0
    // as opened.
    EXPECT_EQ(line(R"([11, ["甲", "0"], "08:00"])").line.front().text, "關閉了自由加入！");
    EXPECT_EQ(line(R"([11, ["甲", 0], "08:00"])").line.front().text, "開啟了自由加入！");
    EXPECT_EQ(line(R"([12, [3], "08:00"])").speaker, "系統公告");
    EXPECT_EQ(line(R"([0, ["甲"], "08:00"])").speaker, "大人：甲");
}

TEST(AlliancePictures, TakeOnlyWholeNumbers) {
    // Text is refused even when it holds only digits, so no part of a reply's text can stand in
    // for a picture number.
    EXPECT_EQ(pictureNumber(Json(3)), 3);
    EXPECT_EQ(pictureNumber(Json(1.5)), std::nullopt);
    EXPECT_EQ(pictureNumber(Json("3")), std::nullopt);
    EXPECT_EQ(pictureNumber(Json(-1)), std::nullopt);
    EXPECT_EQ(pictureNumber(*Json::parse(R"("../x")")), std::nullopt);
}

}  // namespace
}  // namespace tavorin::alliance
