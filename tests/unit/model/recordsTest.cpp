/*
 * Checks how servant, book, skill, wife and child records turn levels, pills, bonuses and server
 * rows into attributes, limits and texts. Tests set fields on records taken from the fixture's
 * user, then read a getter, so getters must follow the current fields. References taken early are
 * read again after later changes: owning another servant, raising a wife's favour or changing the
 * academy's level has to reach records already held. Unknown ids and levels past the tables are
 * mixed in and must add nothing.
 */
#include "support/playerFixture.h"

namespace tavorin {
namespace {

using enum Attribute;
using RecordsTest = PlayerFixture;

Attributes attributesOf(const ServantModel& servant) {
    return {servant.getAttr(force), servant.getAttr(brains), servant.getAttr(political), servant.getAttr(charm)};
}

TEST_F(RecordsTest, AServantsAttributeGrowsFromLevelPillsAndWives) {
    ServantModel& servant = own(1);
    EXPECT_EQ(attributesOf(servant), (Attributes{100, 50, 0, 0}));
    servant.lv = 3;
    EXPECT_EQ(servant.getAttr(force), 110);
    servant.wifeBonus.force = 5;
    servant.wifeBonusAdd.force = 10;
    // wifeBonusAdd is a percentage and wifeBonus a flat amount: 110 + 10% of 110 + 5 = 126.
    EXPECT_EQ(servant.getAttr(force), 126);

    servant.props = {{5, 2}, {6, 1}, {999, 1}};
    // Pill 5 gives 500 force apiece, so two make the 1000; pill 6 and the unknown 999 add no
    // force. The wives' percentage covers the pills as well: 10% of 110 + 1000 is 111, and the
    // flat 5 makes 116.
    const AttributeParts parts = servant.getAttrParts(force);
    EXPECT_EQ(parts.total, 1226);
    EXPECT_DOUBLE_EQ(parts.books, 110);
    EXPECT_EQ(parts.pills, 1000);
    EXPECT_DOUBLE_EQ(parts.wives, 116);
    // The force total is added once to the level product: 150000 + 1226. Brains does not enter.
    EXPECT_EQ(servant.getFightValue(), 3 * 5000 * 10 + 1226);
}

TEST_F(RecordsTest, AbsurdAmountsSaturateAndTheirSumsStayPositive) {
    const Amount absurd = Json(INT64_MAX).asAmount();
    for (const int servantID : {1, 2}) {
        ServantModel& servant = own(servantID);
        servant.lv = servant.books.at(0).bookLV = INT32_MAX;
        servant.props = {{5, absurd}, {6, absurd}};
        EXPECT_EQ(servant.getFightValue(), absurd);
    }
    // This can hold only if the cap on an amount lies below the type's largest value. Two servants
    // at the cap must sum to more than one of them, where a wrapped sum would turn negative.
    EXPECT_GT(user.getInfluence(), absurd);
}

TEST_F(RecordsTest, HonourGroupsGrowWithTheMembersOwned) {
    const ServantModel& member = *user.servant(2);
    EXPECT_EQ(attributesOf(member), (Attributes{100, 50, 200, 0}));
    own(2), own(3);
    // The group adds 30% to force and political (100 to 130, 200 to 260) and leaves brains at 50.
    // The same reference sees it, so the bonus is worked out on reading.
    EXPECT_EQ(attributesOf(member), (Attributes{130, 50, 260, 0}));
    EXPECT_EQ(attributesOf(own(4)), (Attributes{120, 0, 200, 0}));
    // Three more owned servants of the type double the group's share from 30% to 60%.
    for (const int id : {1, 4, 5}) own(id).servantType = 6;
    EXPECT_EQ(member.getAttr(force), 160);
    player.isOpenServantHonor = false;
    EXPECT_EQ(member.getAttr(force), 100);
}

TEST_F(RecordsTest, HalosCountOnlyWhileSwitchedOn) {
    ServantModel& servant = own(5);
    EXPECT_EQ(attributesOf(servant), (Attributes{100, 50, 200, 0}));
    player.isOpenServantIntensify = true;
    const struct {
        IdAndLevel halo;
        Attributes attributes;
        std::string text;
    } cases[] = {
        {{1, 1}, {110, 50, 220, 0}, "政治、武力屬性增加10%"},
        {{1, 2}, {107, 57, 207, 7}, "全屬性增加7"},
        {{1, 3}, {100, 50, 200, 0}},
        {{9, 1}, {100, 50, 200, 0}},
    };
    for (const auto& each : cases) {
        // A level or halo that adds nothing still has to leave an entry, since halos[0] is read
        // next. Only its level row may be null.
        servant.initHalo({each.halo});
        EXPECT_EQ(attributesOf(servant), each.attributes);
        const HaloLevelRow* level = servant.halos[0].getLevelConfig();
        EXPECT_EQ(level ? ServantModel::getHaloTableToStr(level->effectFormat) : "", each.text);
    }
    EXPECT_TRUE(servant.getIsHadHonorAdd());
    EXPECT_FALSE(own(1).getIsHadHonorAdd());
}

TEST_F(RecordsTest, AServantNeverRepeatsItsLastLine) {
    std::string last;
    for (int turn = 0; turn < 40; ++turn) {
        const std::string line = own(1).getRandomChat();
        // exchange stores the new line and returns the one before it, so neighbouring turns are
        // compared. Servant 2 answers with one line throughout, so the rule against repeats has to
        // give way there and not loop or return nothing.
        EXPECT_NE(std::exchange(last, line), line);
        EXPECT_EQ(own(2).getRandomChat(), "有我相助，必將如虎添翼！");
    }
}

TEST_F(RecordsTest, OnlyThePlayersBooksTakeTheAcademysLevels) {
    user.initHanlinAdd(3);
    ServantModel rival(1);
    BookModel& book = *own(1).findBook(2);
    book.bookLV = rival.findBook(2)->bookLV = 3;
    // The academy's level 3 adds 10 to the 15 that book level 3 gives by itself. The rival was
    // built outside the user's records, so its book stays at 15.
    EXPECT_EQ(book.getBookEffectInfo(), "智力資質+25");
    // Asks about another level without moving bookLV: the plain getAttr() below still answers for
    // level 3.
    EXPECT_EQ(book.getAttr(4), 30);
    EXPECT_EQ(rival.findBook(2)->getAttr(), 15);
    user.initHanlinAdd(0);
    EXPECT_EQ(book.getAttr(), 15);
}

TEST_F(RecordsTest, BooksAndSkillsRiseByExperienceUpToTheirTop) {
    ServantModel& servant = own(1);
    BookModel& book = *servant.findBook(2);
    servant.bookExp = 599;
    EXPECT_FALSE(book.getIsCanUpByExp());
    servant.bookExp = 600;
    EXPECT_TRUE(book.getIsCanUpByExp());
    book.bookLV = 4;
    // No value means the top is reached, so callers must test for it before comparing experience.
    EXPECT_EQ(book.getBookUpNeedExp(), std::nullopt);

    servant.initSkills({{1, 2}, {77, 1}});
    servant.skillExp = 300;
    const ServantSkillModel& skill = servant.skills.at(1);
    EXPECT_TRUE(skill.getIsCanUpByExp());
    EXPECT_EQ(skill.getUpNeedExp(3), std::nullopt);
    EXPECT_DOUBLE_EQ(servant.getCritRatio(), 0.1);
    EXPECT_EQ(servant.getCritAdd(), 0);
    // Building a skill with 0 as its second argument throws, so initSkills on servant 0 must add
    // nothing and not let this exception out.
    EXPECT_THROW(ServantSkillModel(1, 0), std::invalid_argument);
    // A reply that names no servant, such as a damaged one, may still list its skills: they have no holder.
    ServantModel nobody(0);
    nobody.initSkills({{1, 2}});
    EXPECT_TRUE(nobody.skills.empty());
}

TEST_F(RecordsTest, AWifesSkillsWorkFromTheirFavour) {
    WifeModel& wife = *user.wife(1);
    const ServantModel& servant = *user.servant(1);
    // The pairs apply in order. {2, 4} sets the first and second skills to 4, then {1, 2} puts the
    // first back to 2, which gives 2 × 3% = 6%. The second skill needs favour 50 and waits at 49.
    wife.initSkill({{2, 4}, {1, 2}, {9, 9}});
    wife.setFavor(49);
    wife.setUnLock();
    EXPECT_EQ(servant.wifeBonusAdd, (ByAttribute<double>{6, 0, 6, 0}));
    EXPECT_EQ(servant.wifeBonus, ByAttribute<double>{});

    // Favour 50 switches on the second skill, whose level 4 gives 20 to all four attributes. The
    // award itself must refresh the servant, as nothing else is called before the check.
    user.award(AwardTuple::of(1, WifeAward::favor, 1));
    EXPECT_EQ(servant.wifeBonusAdd, (ByAttribute<double>{6, 0, 6, 0}));
    EXPECT_EQ(servant.wifeBonus, (ByAttribute<double>{20, 20, 20, 20}));

    EXPECT_EQ(WifeModel::getAllSpeackText(18).size(), 1u);
    EXPECT_FALSE(WifeModel::getSpaeckText(29).empty());
}

TEST_F(RecordsTest, ASnapshotNamesAWifesSkillByItsFavourAndByItsPlace) {
    // Her skills' favours are 2, 50, 1 and 1.
    struct Case {
        std::vector<IdAndLevel> pairs;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {{{50, 3}}, {1, 3, 1, 1}},          // by favour alone, as a server that names skills so
        {{{3, 4}}, {1, 1, 4, 1}},           // by place alone
        {{{2, 4}}, {4, 4, 1, 1}},           // the first by its favour, the second by its place
        {{{1, 7}}, {7, 1, 1, 7}},           // the last of two that share a favour, and the first by its place
        {{{50, 3}, {2, 5}}, {5, 5, 1, 1}},  // in order, so the later pair wins
        {{{0, 9}, {9, 9}}, {1, 1, 1, 1}},   // no skill
    };
    // A new wife for each case keeps levels from carrying over. Her skills start at level 1, so a
    // 1 in the expected list is a skill no pair reached.
    for (const Case& test : cases) {
        WifeModel wife;
        wife.setWifeID(1);
        wife.initSkill(test.pairs);
        std::vector<int> levels;
        for (const WifeSkill& entry : wife.skill) levels.push_back(entry.lv);
        EXPECT_EQ(levels, test.levels) << test.pairs.front().id;
    }
}

TEST_F(RecordsTest, AChildIsFilledFromItsRow) {
    Json row = R"([21, "小寶", 3, 2, 1, 3, 6, 7, 10, 20, 30, 40, 0, 1, 2, 500, 0, 0, 9, [2, [77, 88, "親"]]])"_json;
    ChildModel child;
    child.initData(row);
    EXPECT_EQ(std::tuple(child.requestTime, child.requestUserID, child.requestName), std::tuple(77, 88, "親"));
    EXPECT_EQ(child.getMaxLV(), 30);
    EXPECT_EQ(child.getNeedExp(), std::nullopt);
    EXPECT_EQ(child.getSoundName(), "child2");
    EXPECT_EQ(child.spaeckText(), constants.data().childSpeech[1]);
    child.calIdentityID();
    EXPECT_EQ(child.getIdentityName(), "秀才");
    // The identity is derived from the attributes by calIdentityID, so a direct change of force
    // needs another call.
    child.force = 1000;
    child.calIdentityID();
    EXPECT_EQ(child.identityID, 2);

    // The first row ends at index 19, so this appends the spouse entry. The row still carries the
    // request naming 親, and the name in the spouse entry must replace it.
    row.set(20, R"([6, [4, "配偶", 2, 1, 2, 3, 4, 600, "親家", 1, 30, 1, 1]])"_json);
    child.initData(row);
    EXPECT_EQ(std::tuple(child.family.charm, child.family.marriageTime, child.family.sex),
              std::tuple(4, 600, Sex::boy));
    EXPECT_EQ(child.requestName, "親家");
}

}  // namespace
}  // namespace tavorin
