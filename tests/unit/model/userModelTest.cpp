/*
 * Drives the user's model as a whole: awards, timed props, production, the login snapshot and the
 * checks on typed text. Awards are parsed into tuples and applied by user.award(), and the tests
 * then read the player, servant or wife they should have changed. roleDataMapping() fills the same
 * records from one server reply and has to refuse a damaged reply before writing to them. Several
 * tests move the clock by setCurTime, because prop stamps and expiry are measured against it.
 */
#include "model/inputChecks.h"
#include "model/roleSnapshot.h"
#include "support/playerFixture.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using UserModelTest = PlayerFixture;

constexpr GameTime day = timelib::secondsPerDay;

TEST_F(UserModelTest, AwardsOfEveryKindReachTheirValue) {
    const ServantModel& servant = own(1);
    WifeModel& wife = *user.wife(1);
    wife.isLock = false;
    // The cases run in order on one player and build on each other: the second pill award ends at
    // 4, not 2. The lambdas capture by reference, so they read the value after the award. Moving
    // or removing a case changes what later ones expect.
    const struct {
        Json tuple;
        std::function<Amount()> value;
        Amount expected;
        std::string name;
    } cases[] = {
        {"[1, 1, 0, 999900000000]"_json, [&] { return player.soldier; }, 999'900'000'000, "士兵"},
        {"[1, 2, 0, 300]"_json, [&] { return player.money; }, 300, "銀兩"},
        {"[1, 2, 0, -500]"_json, [&] { return player.money; }, 0, "銀兩"},
        {"[1, 3, 0, 3]"_json, [&] { return player.food; }, 3, "糧草"},
        {"[1, 4, 0, 4]"_json, [&] { return player.gold; }, 4, "元寶"},
        {"[1, 5, 0, -5]"_json, [&] { return player.exp; }, -5, "政績"},
        {"[1, 6, 0, 2]"_json, [&] { return player.officeLV; }, 2, "官品"},
        {"[1, 11, 0, 62]"_json, [&] { return player.honorID; }, 62, "稱號"},
        {"[1, 11, 0, 63]"_json, [&] { return player.honorID; }, 63, "稱號"},
        {"[1, 12, 0, 6]"_json, [&] { return player.alliance.contribution + player.alliance.contributionAll; }, 12,
         "個人貢獻"},
        {"[1, 13, 0, 7]"_json, [&] { return player.alliance.exp; }, 7, "聯盟經驗"},
        {"[1, 14, 0, 8]"_json, [&] { return player.alliance.wealth; }, 8, "聯盟財富"},
        {"[1, 21, 0, 10247]"_json, [&] { return player.figureID; }, 10247, "形象"},
        {"[2, 5, 0, -2]"_json, [&] { return user.getPropNumber(5); }, -2, "道具5"},
        {"[2, 999, 0, 1]"_json, [&] { return user.getPropNumber(999); }, 0, ""},
        {"[3, 1, 1, 2]"_json, [&] { return servant.props.at(5); }, 2, "武力屬性+1000"},
        {"[3, 1, 1, 2]"_json, [&] { return servant.props.at(5); }, 4, "武力屬性+1000"},
        {"[3, 1, 9, 2]"_json, [&] { return servant.lv; }, 3, "等級"},
        {"[3, 1, 10, 2]"_json, [&] { return servant.exp; }, 2, "經驗"},
        {"[3, 1, 11, 3]"_json, [&] { return servant.bookExp; }, 3, "書籍經驗"},
        {"[3, 1, 12, 4]"_json, [&] { return servant.skillExp; }, 4, "技能經驗"},
        {"[3, 2, 9, 2]"_json, [&] { return user.servant(2)->lv; }, 1, "等級"},
        {"[3, 2, 17, 1]"_json, [&] { return std::ssize(player.needShowServantRed); }, 2, "乙"},
        {"[3, 2, 17, 1]"_json, [&] { return std::ssize(player.needShowServantRed); }, 2, "乙"},
        {"[4, 1, 1, 10]"_json, [&] { return user.getFavor(); }, 10, "親密度"},
        {"[4, 1, 2, 5]"_json, [&] { return wife.charm; }, 5, "魅力值"},
        {"[4, 1, 3, 6]"_json, [&] { return wife.exp; }, 6, "紅顏經驗"},
        {"[4, 2, 3, 6]"_json, [&] { return user.wife(2)->exp; }, 0, "紅顏經驗"},
        {"[6, 1, 0, 1]"_json, [&] { return player.moneyLV; }, 2, ""},
        {"[6, 2, 0, 2]"_json, [&] { return player.foodLV; }, 3, ""},
        {"[1, 6, 0, 1e30]"_json, [&] { return player.officeLV; }, std::numeric_limits<int>::max(), "官品"},
    };
    // Money stops at 0 when 500 is taken from 300, but experience and prop counts may go negative.
    // Awards to servant 2 and wife 2, who are not the player's yet, leave their level and
    // experience alone. Repeating the same red mark does not lengthen the list. The last amount,
    // 1e30, must end at the largest int and not overflow the level.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tuple.dump());
        user.award(parseAward(each.tuple));
        EXPECT_EQ(each.value(), each.expected);
        EXPECT_EQ(user.getFormatName(parseAward(each.tuple)), each.name);
    }
    // The office level stands at the largest int by now, yet getCurNumber answers 0 for it, so it
    // cannot be used to read that level.
    EXPECT_EQ(user.getCurNumber(AwardTuple::of(PlayerValue::officeLV, 1)), 0);
}

TEST_F(UserModelTest, APropIsStampedAndATitleGetsItsDeclaration) {
    timelib::setCurTime(500);
    user.sceneData.propSceneEnterData = {.decl = {{63, "舊"}}};
    // Taking props away stamps the time just as gaining them does, and a count may fall below
    // zero: 0 - 3 = -3.
    user.reduce(AwardTuple::prop(5, 3));
    user.award({AwardTuple::prop(62), AwardTuple::prop(63), AwardTuple::prop(67)});
    EXPECT_EQ(std::pair(user.prop(5)->number, user.prop(5)->getTime), std::pair(Amount{-3}, GameTime{500}));
    // Prop 62 gains an empty declaration, 63 keeps the text it had, and 67 gets no entry. Adding
    // must therefore not overwrite.
    EXPECT_EQ(user.sceneData.propSceneEnterData->decl, (std::map<int, std::string>{{62, ""}, {63, "舊"}}));
}

TEST_F(UserModelTest, TimedPropsEndAtMidnightASecondApart) {
    timelib::setCurTime(10 * day + 5);
    user.award({AwardTuple::prop(62), AwardTuple::prop(84), AwardTuple::prop(99)});
    player.honorID = 84;
    // Title 84 reads as 0 at once, but the stored honorID stays. Compare title 62 below, whose
    // stored id is cleared on expiry.
    EXPECT_EQ(user.getHonor(), 0);
    EXPECT_EQ(player.honorID, 84);

    player.honorID = 62;
    player.huaAnFigureID = 99;
    // Gained on day 10, both last until day 12 begins. The costume is gone at that very second,
    // while the title still counts then and ends one second later. The times must rise, because
    // getHonor clears the stored title once it has run out.
    for (const auto& [time, honor, costume] :
         {std::tuple(12 * day - 1, 62, 99), {12 * day, 62, 0}, {12 * day + 1, 0, 0}}) {
        timelib::setCurTime(time);
        EXPECT_EQ(user.getHonor(), honor);
        EXPECT_EQ(user.getHuaAnFigureID(), costume);
    }
    EXPECT_EQ(player.honorID, 0);
}

TEST_F(UserModelTest, TheBagListsByStatus) {
    for (const int id : {1, 2, 3, 4, 62}) user.award(AwardTuple::prop(id, 2));
    std::vector<int> listed;
    for (const PropModel* prop : user.getExistProps()) listed.push_back(prop->propID);
    // Props 3 and 62 are held too, but the bag leaves them out.
    EXPECT_THAT(listed, ElementsAre(1, 2, 4));
    EXPECT_EQ(user.getClothProps().size(), 3u);
}

TEST_F(UserModelTest, ProductionFollowsTheAttributes) {
    // A step includes its upper bound: 5000 still gives 1500 seconds and 5001 gives 1200. With no
    // servant owned, the child's brains are the whole total, so the money produced equals them.
    for (const auto& [brains, seconds] : {std::pair(0, 1800), {1, 1700}, {5000, 1500}, {5001, 1200}}) {
        player.childs[7].brains = brains;
        EXPECT_EQ(user.getProducingCoolTime(), seconds);
        EXPECT_EQ(user.getProducingNumber(PlayerValue::money), brains);
    }
    // The second argument counts in thousandths: 500 adds half of 10000, while 1 adds 0.003 to 3,
    // which is dropped.
    EXPECT_EQ(UserModel::getFightValue(10'000, 500), 15'000);
    EXPECT_EQ(UserModel::getFightValue(3, 1), 3);
}

TEST_F(UserModelTest, MissingRowsCountAsNothing) {
    player.officeLV = 1;
    player.exp = 100;
    EXPECT_TRUE(user.getIsCanUp());
    EXPECT_EQ(user.getProducingMax(ProducingSlot::soldier), 5);

    // Level 9 has no row in either table, so the getters must fall back to false, 無 or 0 and not
    // read through a null row.
    player.officeLV = player.vipLV = 9;
    EXPECT_FALSE(user.getIsCanUp());
    EXPECT_EQ(user.getOfficeName(), "無");
    EXPECT_EQ(user.getProducingMax(ProducingSlot::soldier), 0);
    EXPECT_EQ(user.getEnergy(), 0);
    // The argument is not the map's id: 3 lies in map 2. Where no map fits the result is null, so
    // callers have to test it.
    EXPECT_EQ(UserModel::getCurMapConfig(3)->mapID, 2);
    EXPECT_EQ(UserModel::getCurMapConfig(4), nullptr);
    EXPECT_EQ(ServantModel(99).getTotalAttr(), 0);
}

TEST_F(UserModelTest, AnotherAccountResetsTheStoredPreferences) {
    // Naming the same account again must keep its preferences; only a different guid resets them.
    user.setGuid("a");
    store.userData.raidViewUpDown = 1;
    user.setGuid("a");
    store.finishSaving();
    // A second StorageData reads back what was stored, so pending saves have to be finished first.
    EXPECT_EQ(StorageData(runtime.codec).userData.raidViewUpDown, 1);
    user.setGuid("b");
    store.finishSaving();
    EXPECT_EQ(StorageData(runtime.codec).userData.raidViewUpDown, 0);
    EXPECT_EQ(store.userData.guid + player.guid, "bb");
}

// A whole login reply whose lists are read by position. Known ids are mixed with servant 99, prop
// 999, wife 9 and book 88, which the mapping has to pass over without failing.
Json snapshot() {
    return R"({
        "base": [7, "大人", 3, 1, 2, 4, 5, 10, 20, 30, 40, 50, 6, [1], 2, 3, 0, 62, 900, 99, 2],
        "fuli": [[0, 1], 0, 111, 0, 1, 0, 0, 222], "conn": ["客服"], "map": ["0020304", 2, 3, 4],
        "servant": [[99, 1], [1, 3, [[5, 2]], [[1, 1], [88, 1]], 1, 8, 9, [[1, 3]], []]],
        "props": [[999, 1], [5, 4]], "wives": [[9, 1], [1, 50, [[2, 2]]]], "exileServant": 1,
        "child": [[1, 1, 1, 2, 3, 4, 5, [8, 2, 10, 10, 10, 10]], [2, 9, 1, 1, 1, 1, 0, []], [4, 1, 1, 0, 0, 0, 4, [8, 2, 9, 9, 9, 9]]],
        "notice": [["題", "", "文"]], "keys": [1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1], "lock": [1]})"_json;
}

TEST_F(UserModelTest, ASnapshotFillsThePlayerAndSkipsUnknownIds) {
    ASSERT_TRUE(roleDataMapping(snapshot()));
    EXPECT_TRUE(runtime.isInGame);
    EXPECT_EQ(std::tuple(player.soldier, player.money, player.food, player.gold), std::tuple(10, 20, 30, 40));
    // Kept as text, since a number would lose the leading zeros.
    EXPECT_EQ(player.map.detailID, "0020304");
    EXPECT_EQ(player.hadDoneGuideID, 3);
    EXPECT_EQ(player.bookServants.at(1).at(1), "甲");
    // Servant 1 is the one servant owned and is also the exiled one, so nobody is left.
    EXPECT_TRUE(user.getNotExileServants().empty());
    EXPECT_THAT(user.wife(1)->childs, ElementsAre(1, 4));

    // Aptitude 20 with the academy's level: 220 + 1000 from pills, + 6% + 10 from the wife, + 12 from the children.
    // Her pair {2, 2} raises both the skill that works from favour 2 (3% a level) and the second (10 at level 2).
    EXPECT_EQ(user.getForce(), 1303 + 12);
    // Influence sums the four attributes. The last three hold the wife's flat 10 plus 12, 13 and
    // 14 from the children; her percentage adds nothing where the servant has 0.
    EXPECT_EQ(user.getInfluence(), 1315 + 22 + 23 + 24);

    const OneKeySwitch& oneKey = user.sceneData.oneKeySwitch;
    EXPECT_TRUE(player.isOpenChat && oneKey.oneKeyFind && oneKey.oneKeyRestoreAffairs);
    EXPECT_FALSE(player.isOpenFeast || oneKey.oneKeyProducing || player.demonOpenOfficeLV);
    EXPECT_EQ(user.sceneData.yearOvertime, 222);
}

TEST_F(UserModelTest, TheReducedModeSkipsTheTutorial) {
    // Must be set before the mapping, which then puts 14 in place of the snapshot's 3.
    runtime.routeData->other.tiaoguo = 1;
    ASSERT_TRUE(roleDataMapping(snapshot()));
    EXPECT_EQ(player.hadDoneGuideID, 14);
}

TEST_F(UserModelTest, AnIncompleteSnapshotChangesNothing) {
    // Each piece spoils one part of an otherwise whole reply. In the last three cases the base is
    // intact and carries user id 7, so an id still at 0 shows that all parts are checked before
    // the first write.
    for (const char* damage : {R"({"base": [7]})", R"({"keys": [1]})", R"({"servant": null})", R"({"lock": 3})"}) {
        Json damaged = snapshot();
        damaged.merge(*Json::parse(damage));
        EXPECT_FALSE(roleDataMapping(damaged)) << damage;
        EXPECT_EQ(player.userID, 0);
    }
}

TEST(InputChecksTest, TheFirstFailedTestGivesItsMessage) {
    const struct {
        std::string_view text, asName, asContent;
    } cases[] = {
        {"一二三四五六七八", "", ""},
        {"一二三四 五六七八", "長度不能超過8個字符！", ""},
        {"", "不能為空！", "不能為空！"},
        {" \u3000", "不允許包含空格！", "不能為空！"},
        {"\"\\", "不允許包含\\！", "不允許包含\\！"},
        {"a\"", "不允許包含\"！", "不允許包含\"！"},
    };
    // An empty expected text means the input passes. Length is tested before spaces and counts
    // characters, not bytes: eight Chinese characters fit, and a ninth, even a space, does not.
    // Content has no such limit here, but counts blanks alone as empty. A backslash is reported
    // ahead of a quote, whichever comes first in the text.
    for (const auto& each : cases) {
        EXPECT_EQ(checkNickName(each.text).value_or(""), each.asName);
        EXPECT_EQ(checkContent(each.text).value_or(""), each.asContent);
    }
}

}  // namespace
}  // namespace tavorin
