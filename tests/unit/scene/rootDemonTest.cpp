/*
 * Checks the rules, the model and the views of an event in which players fight shared enemies,
 * open boxes with keys and buy tokens in a shop. The DemonRules tests call plain functions and
 * parsers. Most Demon tests put a reply for a command number into client.wire().patches, start the
 * request by a model call or a tap, wait, and then read the model, the player or the captions on
 * screen. openFight and openBox prepare the two views that several tests share. A reply has to be
 * set before the request that asks for it; joining a fight and polling it use the same command,
 * 091608.
 */
#include "engine/display/emitter.h"
#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/resultCard.h"
#include "gamelib/gUI/rankAwardPage.h"
#include "scene/map/rootDemon/bossFight.h"
#include "scene/map/rootDemon/demonNav.h"
#include "scene/map/rootDemon/demonTables.h"
#include "scene/map/rootDemon/encounters.h"
#include "scene/map/rootDemon/rankAwards.h"
#include "scene/map/rootDemon/rootDemonViewModel.h"
#include "scene/map/rootDemon/sharedEnemies.h"
#include "scene/map/rootDemon/shopView.h"
#include "support/clientTest.h"

namespace tavorin::rootDemon {
namespace {

TEST(DemonRules, ThePollIntervalIsThatOfTheLastRowHoldingThePercent) {
    // The rows overlap from 5 to 10, and 7 takes the 8 seconds of the later one. The upper bound
    // belongs to its row, as 50 shows. 60 lies in no row and gets 5 seconds, as with an empty
    // table.
    const std::vector<std::array<double, 3>> rows{{0, 10, 3}, {5, 50, 8}};
    const std::map<double, int> cases{{7, 8}, {3, 3}, {60, 5}, {50, 8}};
    for (const auto& [percent, seconds] : cases) EXPECT_EQ(pollSeconds(rows, percent), seconds) << percent;
    EXPECT_EQ(pollSeconds({}, 40), 5);
}

TEST(DemonRules, ACountRisesOnItsFirstRowOrStartsAtOne) {
    // A row is a pair of id and count. An id already there is raised in its place, so the rows
    // keep their order, and a new one goes to the end with 1. countOf gives 0 for an id without a
    // row.
    CountRows rows;
    countOne(rows, 1);
    EXPECT_EQ(rows, (CountRows{{1, 1}}));
    rows = {{2, 1}, {1, 3}};
    countOne(rows, 1);
    EXPECT_EQ(rows, (CountRows{{2, 1}, {1, 4}}));
    countOne(rows, 4);
    EXPECT_EQ(rows, (CountRows{{2, 1}, {1, 4}, {4, 1}}));
    EXPECT_EQ(countOf(rows, 5), 0);
}

TEST(DemonRules, OnlyAServantUsedOnceOrTwiceAndNotRestoredIsHeldBack) {
    DemonStrikes strikes;
    // The first value of a row is the servant's id. With 0 as the last value, servants 1 and 5 are
    // free. With 1 there, the middle value decides: 1 is restorable, 2 is exhausted and 3 is free.
    // Servant 6 has no row and is free too.
    strikes.roster = StrikeRoster((*Json::parse("[[1, 1, 0], [2, 3, 1], [3, 1, 1], [4, 2, 1], [5, 2, 0]]")).elements());
    const std::map<int, StrikeStatus> cases{{1, StrikeStatus::free},       {2, StrikeStatus::free},
                                            {3, StrikeStatus::restorable}, {4, StrikeStatus::exhausted},
                                            {5, StrikeStatus::free},       {6, StrikeStatus::free}};
    for (const auto& [id, status] : cases) EXPECT_EQ(strikes.getServantStatus(id), status) << id;
}

TEST(DemonRules, OnlyWholeNpcIdsReachPicturePaths) {
    // The id becomes part of a picture path, so it must not carry foreign text into it. A
    // fraction, a negative number, 11 and a JSON string all turn into 0, while 3 and 10 pass.
    const std::map<std::string, int> cases{{"3", 3}, {"10", 10}, {"2.5", 0}, {"\"../x\"", 0}, {"11", 0}, {"-1", 0}};
    for (const auto& [text, id] : cases) EXPECT_EQ(pictureID(*Json::parse(text)), id) << text;
}

TEST(DemonRules, HpShowsTwoDecimalsCutAndATraceAsAHundredth) {
    // Cut to two decimals, 0.005 would read as nothing left, so such a trace is raised to 0.01.
    // Above that the decimals are cut and not rounded, 12.3456 giving 12.34 and not 12.35, and a
    // whole number has none.
    EXPECT_EQ(hpPercent(0.005), "0.01");
    EXPECT_EQ(hpPercent(12.3456), "12.34");
    EXPECT_EQ(hpPercent(50), "50");
}

TEST(DemonRules, AnAllianceAwardRowPaysEveryAwardOfBothGroupsAndItsCardGrowsWithThem) {
    // Each group wraps its award rows in one more list. Parsing has to take all the rows of that
    // inner list: with the first alone, four of the five awards in the first group would be lost.
    const DemonAllianceAwardRow row = DemonAllianceAwardRow::parse(*Json::parse(R"({"minRank": 2, "maxRank": 3,
        "rewardFormat": [[[[1, 4, 0, 800], [2, 186, 0, 2], [2, 71, 0, 1], [2, 35, 0, 1], [2, 5, 0, 1]]],
                         [[[1, 4, 0, 400], [2, 186, 0, 1]]]]})"));
    EXPECT_EQ(row.minRank, 2);
    EXPECT_EQ(row.maxRank, 3);
    ASSERT_EQ(row.lists.size(), 2u);
    EXPECT_EQ(row.lists[0].size(), 5u);
    EXPECT_EQ(row.lists[0][4].id, 5);
    EXPECT_EQ(row.lists[1].size(), 2u);
    EXPECT_EQ(row.lists[1][1].amount, 1);
    // Two lines for the leader and one for the members: 380 + (2 + 1 - 1) x 145.
    EXPECT_EQ(gUI::RankAwardPage::alliancePlateHeight(5, 2), 670);
    // Here the award rows stand directly in rewardFormat, without groups, and come out as a single
    // list. The row is parsed without any ranks in it.
    const DemonPerRankAwardRow personal =
        DemonPerRankAwardRow::parse(*Json::parse(R"({"rewardFormat": [[1, 4, 0, 1], [2, 71, 0, 3]]})"));
    ASSERT_EQ(personal.lists.size(), 1u);
    EXPECT_EQ(personal.lists[0].size(), 2u);
}

/// The first of that kind within a node, depth first.
template <typename T>
T* findWithin(Node& node) {
    // The node itself is looked at before its children, so the argument can be the result. The
    // pointer is only borrowed from the tree and must not be used once the node is gone; null
    // means that nothing of the kind was found.
    if (auto* found = dynamic_cast<T*>(&node)) return found;
    if (Group* group = node.asGroup())
        for (const Ref<Node>& child : group->children())
            if (T* found = findWithin<T>(*child)) return found;
    return nullptr;
}

class Demon : public ClientTest {
protected:
    /// The fight with enemy 3 at full HP of 1000, on a screen of its own.
    Scene& openFight(const Ref<RootDemonViewModel>& model) {
        // The npc part holds the instance 7, the enemy 3, the HP left, the full HP and the name of
        // the killer, which is empty here.
        client.wire().patches.emplace("091608", *Json::parse(R"({"stat": 1, "info": [0, 0, 0, 0, [], 0, 0, 0],
                                       "npc": [7, 3, 1000, 1000, ""], "servant": [], "damage": []})"));
        model->reqJoinFight(7, {});
        // The answer to the join has to be in before the view is made, so that the model holds the
        // fight by then.
        wait(500ms);
        Scene& screen = openEmptyScreen();
        createBossFightView({.model = model, .parent = Ref<Group>(&screen)}, screen, {});
        wait(500ms);
        return screen;
    }

    /// Box 8, found as instance 5 by a player holding that many of its keys; its opening will be this player's.
    Ref<Group> openBox(const Ref<RootDemonViewModel>& model, Amount keys) {
        const DemonNpcRow* box = npcRow(8);
        // EXPECT_TRUE goes on after a failure, and a fatal ASSERT can't be used in a function that
        // returns a value, so the next line has to deal with a null row itself.
        EXPECT_TRUE(box);
        userModel().award(AwardTuple::prop(box ? box->npcOpen : 0, keys));
        Scene& screen = openEmptyScreen();
        // The empty text in open says that nobody else was first. Nothing is sent yet: the reply
        // waits for the tap on the open button.
        client.wire().patches.emplace("091607", *Json::parse(R"({"stat": 1, "reward": [[1, 4, 0, 50]], "open": [""],
                                       "info": [3, 100, 0, 2], "tNotice": [], "npc": []})"));
        return createBoxFoundView({.model = model, .parent = Ref<Group>(&screen)}, 8, 5, screen);
    }
};

TEST_F(Demon, SharedEnemiesAreGroupedByTheirOrderAndThoseOfOtherOrdersLeftOut) {
    // The tables give enemy 7 the order 2, the boss 1 and enemy 6 the order 3.
    const std::vector<SharedEnemy> rows{{.npcIndex = 1, .npcID = 6},
                                        {.npcIndex = 2, .npcID = 1},
                                        {.npcIndex = 3, .npcID = 6},
                                        {.npcIndex = 4, .npcID = 0}};
    const auto order = [](const std::vector<SharedEnemy>& list) {
        std::vector<int> indices;
        indices.reserve(list.size());
        for (const SharedEnemy& row : list) indices.push_back(row.npcIndex);
        return indices;
    };
    // With 0 the orders rise, so the boss of order 1 comes first and then both rows of enemy 6.
    // With 1 the whole list is turned round, also within enemy 6, where index 3 now comes before
    // 1. The row with npcID 0 is in neither list.
    EXPECT_EQ(order(getAllianceOrder(rows, 0)), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(order(getAllianceOrder(rows, 1)), (std::vector<int>{3, 1, 2}));
}

TEST_F(Demon, EveryPurchaseIsCountedAndTheTokenCountIsHeldAtTwenty) {
    const auto model = make<RootDemonViewModel>();
    // The info part holds the gold after the purchase, the awards and the token count. The gold is
    // taken over as it stands and not worked out from a price.
    client.wire().patches.emplace("091603", (*Json::parse(R"({"stat": 1, "info": [500, [[2, 179, 0, 1]], 0]})")));
    const Amount keys = userModel().getPropNumber(179);
    model->reqShopBuy(2, {});
    wait(500ms);
    EXPECT_EQ(model->getBuyPropNum(2), 1);
    EXPECT_EQ(userModel().getPropNumber(179), keys + 1);
    EXPECT_EQ(player.gold, 500);

    // The reply names 23 tokens, and the model keeps 20. The purchase is counted all the same,
    // although it brings no award.
    client.wire().patches.emplace("091603", (*Json::parse(R"({"stat": 1, "info": [400, [], 23]})")));
    model->reqShopBuy(1, {});
    wait(500ms);
    EXPECT_EQ(model->qiangHuaTimes, 20);
    EXPECT_EQ(model->getBuyPropNum(1), 1);
}

TEST_F(Demon, ATokenCountOutOfAllReasonIsHeldWithinWhatCanBeBoughtOnEveryReply) {
    const auto model = make<RootDemonViewModel>();
    // The token count is the third value of info in both commands. Two replies carry the largest
    // 32-bit int and the last one a negative number. As the same model takes all three, the final
    // 0 also shows that the last reply was read and did not leave the earlier 20 standing.
    const std::pair<const char*, std::string> replies[] = {
        {"091600", R"({"stat": 1, "info": [0, 0, 2147483647, [0, 0, 5]], "refresh": []})"},
        {"091601", R"({"stat": 1, "info": [0, 0, 2147483647], "buy": [], "exchange": []})"},
        {"091600", R"({"stat": 1, "info": [0, 0, -4, [0, 0, 5]], "refresh": []})"},
    };
    const int expected[] = {20, 20, 0};
    for (std::size_t each = 0; each < std::size(replies); ++each) {
        const auto& [command, reply] = replies[each];
        client.wire().patches.emplace(command, *Json::parse(reply));
        // A reply is set for one command, so the request that sends this command has to be made.
        if (std::string_view(command) == "091600") {
            model->reqEnter({});
        } else {
            model->reqActivityShop({});
        }
        wait(500ms);
        EXPECT_EQ(model->qiangHuaTimes, expected[each]) << each;
        // The count stands in two places, on the model and in its strikes, and both have to be
        // held within 0 and 20 together.
        EXPECT_EQ(model->strikes.tokens, expected[each]) << each;
    }
}

TEST_F(Demon, ABoxOpenedByAnotherTakesNoKeyAndGivesNothingButUpdatesTheHall) {
    const auto model = make<RootDemonViewModel>();
    const Amount keys = userModel().getPropNumber(179);
    const Amount gold = player.gold;
    // The text in open tells that someone else was faster. The reply still carries a reward of 50
    // gold, which must not be paid, while its info and npc parts are taken over as usual.
    client.wire().patches.emplace("091607",
                                  *Json::parse(R"({"stat": 1, "reward": [[1, 4, 0, 50]], "open": ["寶箱已被某人開啟"],
                                   "info": [3, 100, 0, 2], "tNotice": [], "npc": [[1, 0, 0, 0, 40, ""]]})"));
    model->reqOpenCowry(9, 179, {});
    wait(500ms);
    EXPECT_EQ(model->openerText, "寶箱已被某人開啟");
    EXPECT_EQ(userModel().getPropNumber(179), keys);
    EXPECT_EQ(player.gold, gold);
    EXPECT_EQ(model->exploreTime, 3);
    EXPECT_EQ(model->allianceCurNum, 2);
    // The 40 is the fifth value of the first npc row.
    EXPECT_EQ(model->npcLeft.front(), 40);
}

TEST_F(Demon, AStrikeThatDidNotKillAddsNothingAndNegativeHpIsDead) {
    const auto model = make<RootDemonViewModel>();
    const Amount gold = player.gold;
    // The reply carries award rows and an enemy at -20 HP. The rows are not paid, and an HP below
    // 0 counts as dead; a comparison with exactly 0 would leave this enemy in the fight.
    client.wire().patches.emplace(
        "091609", *Json::parse(R"({"stat": 1, "info": [0, 0, 0, 0, [[1, 19, 0, 5], [1, 4, 0, 30]], 3, 900, 4],
                                   "npc": [7, 3, -20, 1000, "某人"], "servant": [], "damage": []})"));
    model->reqStartFight(1, {});
    wait(500ms);
    EXPECT_EQ(player.gold, gold);
    EXPECT_TRUE(model->fight.isDead());
    EXPECT_EQ(model->allianceCurNum, 4);
}

TEST_F(Demon, AStrikeThatAnotherKillForestalledShowsTheBoardAndTheRankOfItsReply) {
    const auto model = make<RootDemonViewModel>();
    openFight(model);
    // The enemy falls to 0 HP under another player's name. The 777 looked for below comes from the
    // damage list of this same reply and not from the 900 in its info.
    client.wire().patches.emplace("091609", *Json::parse(R"({"stat": 1, "info": [0, 0, 0, 0, [], 3, 900, 1],
                                   "npc": [7, 3, 0, 1000, "盟友"], "servant": [], "damage": [["盟友", 0, 777, 99, 0]]})"));
    tap("攻擊");
    // The notice is up within 300 ms. The killer and the damage board are looked for a second
    // later.
    wait(300ms);
    EXPECT_TRUE(sees("該BOSS已被他人擊殺"));
    wait(1000ms);
    EXPECT_TRUE(sees("擊殺者："));
    EXPECT_TRUE(sees("對" + npcName(3) + "造成了777點傷害"));
}

TEST_F(Demon, AStrikesResultComesInOnceWithSparksOverADeeperShade) {
    const auto model = make<RootDemonViewModel>();
    Scene& screen = openFight(model);
    client.wire().patches.emplace("091609", *Json::parse(R"({"stat": 1, "info": [0, 0, 0, 0, [], 3, 400, 1],
                                   "npc": [7, 3, 600, 1000, ""], "servant": [], "damage": []})"));
    // The sound may have been played before, so the check below asks for exactly one more than
    // this count.
    const int played = timesPlayed("fight_success");
    tap("攻擊");
    // Waits frame by frame for the caption, at most 300 x 20 ms = 6 seconds, so the test does not
    // hang on the exact length of the fight's animation. If the caption doesn't come, the
    // assertion after the loop fails.
    for (int frame = 0; frame < 300 && !sees("造成了400點傷害"); ++frame) wait(20ms);
    ASSERT_TRUE(sees("對【" + npcName(3) + "】造成了400點傷害"));
    EXPECT_EQ(timesPlayed("fight_success"), played + 1);
    ResultCard* card = findWithin<ResultCard>(screen);
    ASSERT_TRUE(card);
    EXPECT_DOUBLE_EQ(card->shade().alpha, 0.7);
    // The search starts at the card, so sparks added to the screen beside it would not be found.
    EXPECT_TRUE(findWithin<Emitter>(*card));
}

TEST_F(Demon, APollMovesBothBarsAtOnce) {
    const auto model = make<RootDemonViewModel>();
    Scene& screen = openFight(model);
    // The poll asks with the same command as the join, so this reply is set after openFight has
    // joined; the poll then finds the enemy at 400 HP.
    client.wire().patches.emplace("091608", *Json::parse(R"({"stat": 1, "info": [0, 0, 0, 0, [], 0, 0, 0],
                                   "npc": [7, 3, 400, 1000, ""], "servant": [], "damage": []})"));
    // The first poll comes after the 5 seconds of an empty table.
    wait(4900ms);
    // Stops at the first look that finds the new HP, after 2 seconds at most. The trail is read
    // right then: 400 of 1000 is 40 percent, and a trail still sliding down from 100 would lie
    // above it.
    for (int frame = 0; frame < 100 && !sees("血量：400"); ++frame) wait(20ms);
    ASSERT_TRUE(sees("血量：400"));
    const BloodBar* bar = findWithin<BloodBar>(screen);
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->trailValue(), 40, 0.01);
}

TEST_F(Demon, AnOpenedBoxShowsItsAwardsWithSparks) {
    const auto page = openBox(make<RootDemonViewModel>(), 1);
    // There are no sparks before the tap, so those found later come with the opening.
    EXPECT_FALSE(findWithin<Emitter>(*page));
    tap("開啟");
    wait(2000ms);
    EXPECT_TRUE(sees("恭喜大人打開 "));
    EXPECT_TRUE(findWithin<Emitter>(*page));
}

TEST_F(Demon, TheFullRankingHasRowsOf70UnderFaintYellowHeadsAndPlainLines) {
    const auto model = make<RootDemonViewModel>();
    Scene& screen = openEmptyScreen();
    screen.add(createRankAwardView({.model = model, .parent = Ref<Group>(&screen)}));
    wait(300ms);
    // The tap on the button asks for the list, so its reply has to be set before it.
    client.wire().patches.emplace("091611", *Json::parse(R"({"stat": 1, "my": [2, 50, "我"],
                                   "rank": [["甲乙丙", 0, 90], ["丁戊己", 0, 50]]})"));
    tap("個人榜單");
    wait(500ms);
    const auto first = rig::find({rig::Target::Kind::text, "甲乙丙"});
    const auto second = rig::find({rig::Target::Kind::text, "丁戊己"});
    ASSERT_TRUE(first && second);
    // The distance between the centres of two neighbouring names is the height of a row.
    EXPECT_NEAR(second->bounds.centre().y - first->bounds.centre().y, 70, 1);
    const auto head = rig::find({rig::Target::Kind::text, "玩家昵稱"});
    ASSERT_TRUE(head);
    EXPECT_EQ(head->node.as<Text>()->color(), gColor::hex("fffcb2"));
    EXPECT_TRUE(picture("assets/image/other/line.png"));
    EXPECT_FALSE(picture("assets/image/other/line1.png"));
    shot("demonRankList");
}

TEST_F(Demon, TheFullRankingWritesPlacesAfterTheThirdInFaintYellow) {
    const auto model = make<RootDemonViewModel>();
    Scene& screen = openEmptyScreen();
    screen.add(createRankAwardView({.model = model, .parent = Ref<Group>(&screen)}));
    wait(300ms);
    // None of the names and scores in this reply reads 4, so the text searched for below is the
    // place of the last row.
    client.wire().patches.emplace("091611", *Json::parse(R"({"stat": 1, "my": [0, 0, ""],
                                   "rank": [["a", 0, 9], ["b", 0, 8], ["c", 0, 7], ["d", 0, 6]]})"));
    tap("個人榜單");
    wait(500ms);
    const auto fourth = rig::find({rig::Target::Kind::text, "4"});
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->node.as<Text>()->color(), gColor::hex("fffcb2"));
}

TEST_F(Demon, TheFightKeepsTouchesFromTheSharedEnemiesBeneathIt) {
    const auto model = make<RootDemonViewModel>();
    Scene& screen = openEmptyScreen();
    client.wire().patches.emplace("091615", *Json::parse(R"({"stat": 1, "other": [1],
                                   "info": [[5, 3, 0, 800, 1000, "甲"], [6, 4, 0, 900, 1000, "乙"]]})"));
    createAllianceEnemyView({.model = model, .parent = Ref<Group>(&screen)}, screen, {});
    wait(800ms);
    // The last argument picks the first or second button with this caption, one for each enemy.
    // Both positions are noted now, because the fight is about to cover the list.
    const auto first = rig::find({rig::Target::Kind::text, "戰斗", 1});
    const auto second = rig::find({rig::Target::Kind::text, "戰斗", 2});
    ASSERT_TRUE(first && second);
    client.wire().patches.emplace("091608", *Json::parse(R"({"stat": 1, "info": [0, 0, 0, 0, [], 0, 0, 0],
                                   "npc": [6, 4, 900, 1000, ""], "servant": [], "damage": []})"));
    tap(second->bounds.centre());
    wait(500ms);
    ASSERT_TRUE(sees("傷害排行："));
    // Polls would raise this number as well, but the two waits of 500 ms stay well below the poll
    // interval of 5 seconds. One more request could then come only from a tap that reached the
    // button beneath.
    const std::size_t joins = sent("091608").size();
    tap(first->bounds.centre());
    wait(500ms);
    EXPECT_EQ(sent("091608").size(), joins);
}

TEST_F(Demon, ABoxThatIsOpeningTakesNoSecondTap) {
    // With two keys in hand a second opening would not fail for want of a key, so the view itself
    // has to refuse the tap.
    openBox(make<RootDemonViewModel>(), 2);
    // The position of this button is noted beforehand, so that it can be tapped during the opening
    // whether or not its caption is still shown.
    const auto give = rig::find({rig::Target::Kind::text, "放棄"});
    ASSERT_TRUE(give);
    tap("開啟");
    wait(300ms);
    tap("開啟");
    tap(give->bounds.centre());
    wait(2000ms);
    // One request to open went out although the button was tapped twice, and the tap on the other
    // button sent no 091604.
    EXPECT_EQ(sent("091607").size(), 1U);
    EXPECT_TRUE(sent("091604").empty());
    EXPECT_TRUE(sees("恭喜大人打開 "));
}

TEST_F(Demon, TheTokenRowOpensWithWhatItsPurchaseCountLeaves) {
    const auto model = make<RootDemonViewModel>();
    // The tokens held, 3, and those bought, 7, differ, so the numbers on screen show which of the
    // two was used. Both are set before the view is made, which has to show them from the start.
    model->qiangHuaTimes = 3;
    model->buy = {{1, 7}};
    Scene& screen = openEmptyScreen();
    screen.add(createShopView({.model = model, .parent = Ref<Group>(&screen)}, {}));
    wait(500ms);
    // The token row: a limit of 20 less the 7 bought, and 20 gold for each of the 3 tokens held and the next.
    EXPECT_TRUE(sees("13"));
    // 17 would be 20 less the 3 tokens held, the wrong count for what can still be bought.
    EXPECT_FALSE(sees("17"));
    EXPECT_TRUE(sees("80"));
}

}  // namespace
}  // namespace tavorin::rootDemon
