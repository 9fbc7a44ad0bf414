#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <optional>

#include "engine/display/image.h"
#include "engine/display/leaf.h"
#include "engine/display/text.h"
#include "engine/loop/tween.h"
#include "gamelib/gColor.h"
#include "rig/sight.h"
#include "scene/map/yamen/arenaScreens.h"
#include "scene/map/yamen/hallParts.h"
#include "scene/map/yamen/yamenViewModel.h"
#include "support/clientTest.h"
#include "support/playerWidgetTest.h"
#include "tools/timelib.h"

namespace tavorin::yamen {
namespace {

using testing::UnorderedElementsAreArray;

// Supplies small combo and price tables, a fixed clock and a fresh view model for each test.
// Offers 1 and 2 have a price in the opening table, offer 1 alone has one in the later table, and
// offer 3 has none in either.
class YamenRules : public PlayerWidgetTest {
protected:
    YamenRules()
        : PlayerWidgetTest(R"({
"yamenCombo": [{"WinTimes": 3, "levelID": 1}, {"WinTimes": 6, "levelID": 2}, {"WinTimes": 9, "levelID": 3}],
"yamenCombo_reward": [{"levelID": 1, "reward": [[2, 46, 0, 1], [1, 4, 0, 30], [1, 2, 0, 500]]}],
"yamenBuff_first": [{"buffType": 1, "levelID": 1, "star": 0, "gold": 20}, {"buffType": 2, "levelID": 2, "star": 2, "gold": 0}],
"yamenBuff": [{"buffType": 1, "levelID": 1, "star": 3, "gold": 0}]})") {
        timelib::setCurTime(now);
        model->data.fightInfo.myInfo.buff = {{1, 10}, {2, 20}, {3, 30}};
    }

    static constexpr GameTime now = 1'000'000;
    Ref<YamenViewModel> model = make<YamenViewModel>();
    // A reference into the model, so it must be declared after it: members are initialised in the
    // order of their declaration.
    YamenData& data = model->data;
};

TEST_F(YamenRules, TheStateTestsARunningFightFirstAndExtraCasesBeforeTheCooldown) {
    struct Case {
        int haveAccept, fightTimes, propTimes;
        GameTime cooldownLeft;
        int myServantID;
        ArenaState state;
    };
    // Each case is decided by the first rule that applies. Four cases used end the day unless
    // extra ones are held, and these are offered even with 600 seconds of cooldown left; five used
    // with two extra still leave one. A running fight comes before everything, even with no
    // servant set.
    for (const Case& each : {Case{0, 4, 0, 600, 3, ArenaState::dayOver}, Case{0, 4, 2, 600, 3, ArenaState::extraCases},
                             Case{0, 5, 2, 0, 3, ArenaState::extraCases}, Case{1, 6, 2, 600, -1, ArenaState::fighting},
                             Case{0, 2, 0, 0, 3, ArenaState::coolingDown}, Case{0, 2, 0, -1, -1, ArenaState::noServant},
                             Case{0, 2, 0, -1, 3, ArenaState::arrived}}) {
        data.haveAccept = each.haveAccept;
        data.fightTimes = each.fightTimes;
        data.propTimes = each.propTimes;
        // A cooldown with 0 seconds left still counts as running; the servant is looked at from
        // one second after it.
        data.nextFightTime = now + each.cooldownLeft;
        data.myServantID = each.myServantID;
        EXPECT_EQ(model->getState(), each.state) << each.fightTimes << " cases, " << each.cooldownLeft << " s left";
    }
}

TEST_F(YamenRules, ComboThresholdsAndTheirHint) {
    // The next threshold above the wins so far: 0 leads to 3 and 4 leads to 6. Beyond the last
    // one, as with 12, it stays at 9.
    EXPECT_EQ(model->getCurNeedWinNum(0), 3);
    EXPECT_EQ(model->getCurNeedWinNum(4), 6);
    EXPECT_EQ(model->getCurNeedWinNum(12), 9);
    // Five rival servants are enough for the threshold of 3 that follows 2 wins, but not for the 6
    // that follows 4. With two servants even 3 is out of reach.
    data.fightInfo.enemyInfo.servantNum = 5;
    EXPECT_TRUE(model->isShowHint(2));
    EXPECT_FALSE(model->isShowHint(4));
    EXPECT_FALSE(model->isShowHint(10));
    data.fightInfo.enemyInfo.servantNum = 2;
    EXPECT_FALSE(model->isShowHint(1));
}

TEST_F(YamenRules, TheDecoysRefillTheirPoolWhenItRunsOut) {
    // The prize already won. It must lie first in the table, with the decoys after it.
    data.tAward = AwardTuple::prop(46);
    const Awards awards = model->getAwardTable(3);
    ASSERT_EQ(awards.size(), 6u);
    const Awards pool = {AwardTuple::prop(46), AwardTuple::of(PlayerValue::gold, 30),
                         AwardTuple::of(PlayerValue::money, 500)};
    EXPECT_EQ(awards[0], AwardTuple::prop(46));
    // The first three decoys use up the whole pool, in random order, so they are compared as a
    // set.
    EXPECT_THAT(Awards(awards.begin() + 1, awards.begin() + 4), UnorderedElementsAreArray(pool));
    for (auto decoy = awards.begin() + 4; decoy != awards.end(); ++decoy) EXPECT_THAT(pool, testing::Contains(*decoy));
    // After the refill the draw again takes without putting back, so the last two decoys differ.
    EXPECT_NE(awards[4], awards[5]);
}

TEST_F(YamenRules, BuffPricesComeFromTheOpeningTableUntilTheFirstKill) {
    // Exactly the price of offer 1, which is enough.
    user.data.gold = 20;
    EXPECT_TRUE(model->buffEnough(1));
    EXPECT_FALSE(model->buffEnough(2));  // Two stars, and none held.
    EXPECT_FALSE(model->buffEnough(3));  // No price at all.
    data.fightInfo.myInfo.star = 2;
    EXPECT_TRUE(model->buffEnough(2));
    // From the first kill on, the other table applies: offer 1 now costs 3 stars instead of 20
    // gold, so 2 stars fail and 3 pass, whatever gold is held.
    data.fightInfo.enemyInfo.deadServantNum = 1;
    EXPECT_FALSE(model->buffEnough(1));
    data.fightInfo.myInfo.star = 3;
    EXPECT_TRUE(model->buffEnough(1));
}

TEST_F(YamenRules, TheStateHoldsWhateverCountOfExtraCasesTheReplySends) {
    constexpr int most = std::numeric_limits<int>::max();
    data.fightTimes = 5;
    // Adding the day's regular cases to this count in an int would overflow, so the sum or the
    // comparison must avoid it.
    data.propTimes = most;
    EXPECT_EQ(model->getState(), ArenaState::extraCases);
}

// Builds the server's answer to one duel. The HP left to the own servant and the result list vary;
// the 555 in the info list is the seed. An empty result list stands for a reply that does not
// settle the duel.
Json duelReply(Amount hpAfter, const char* result = "[40, 10, 1]") {
    return Json::parse(fmt::format(R"({{"info": [7, {}, 555, 0, null, null, 900], "servant": [[0, 70, 1], [5, 80, 2]],
        "enemyServant": [8000, [50, 10], [[1, 2]]], "buff": [[1, 10], [2, 20], [3, 30]], "notice": [],
        "result": {}, "sequence": [0, 0, 0, []]}})",
                                   hpAfter, result))
        .value();
}

TEST_F(YamenRules, ADuelReplyEndsTheFightOnAFallOrTheLastKill) {
    data.haveAccept = 1;
    data.myServantID = 7;
    data.fightInfo.enemyInfo = {.servants = {{4, 70, 1}, {5, 80, 2}}, .deadServantNum = 0, .servantNum = 2};
    // The index counts from 1, so the rival in this duel is servant 4.
    data.fightInfo.fightEnemyIndex = 1;
    data.fightInfo.myInfo.curHP = 5'000;
    // The own servant lives and one of two rivals has fallen, so the fight goes on.
    EXPECT_FALSE(model->mappingFightData(duelReply(3'000)));
    EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 1);
    EXPECT_EQ(data.fightInfo.fightData.roleTwo.servantID, 4);
    EXPECT_EQ(data.fightInfo.fightData.roleTwo.critRatio, 10);
    // The duel's record keeps the HP from before the reply, 5,000 and not 3,000, since the replay
    // starts from there.
    EXPECT_EQ(data.fightInfo.fightData.roleOne.curHP, 5'000);
    EXPECT_EQ(data.yamenIntegral, 10);
    EXPECT_EQ(data.haveAccept, 1);

    // Without the duel's result the reply does not say that the fight is over.
    EXPECT_FALSE(model->mappingFightData(duelReply(0, "[]")));
    EXPECT_EQ(data.haveAccept, 1);
    // With no HP left the duel was lost: the fight ends, the kill count stays at 1 and the
    // accepted case is closed.
    EXPECT_TRUE(model->mappingFightData(duelReply(0)));
    EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 1);
    EXPECT_EQ(data.haveAccept, 0);

    data.haveAccept = 1;
    // The lost duel left the HP at 0, so it is filled again before the next one. That one is won,
    // and as the second kill of two it ends the fight with the servant still alive.
    data.fightInfo.myInfo.curHP = 5'000;
    EXPECT_TRUE(model->mappingFightData(duelReply(1'000)));
    EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, 2);
}

TEST_F(YamenRules, AWonDuelCountsNoKillBeyondTheMostThatAnIntHolds) {
    data.haveAccept = 1;
    data.myServantID = 7;
    data.fightInfo.enemyInfo = {
        .servants = {{4, 70, 1}}, .deadServantNum = std::numeric_limits<int>::max(), .servantNum = 2};
    data.fightInfo.fightEnemyIndex = 1;
    data.fightInfo.myInfo.curHP = 5'000;
    model->mappingFightData(duelReply(3'000));
    EXPECT_EQ(data.fightInfo.enemyInfo.deadServantNum, std::numeric_limits<int>::max());
}

TEST_F(YamenRules, ADuelReplyWithoutASeedReplaysFromSeedOne) {
    data.haveAccept = 1;
    data.fightInfo.enemyInfo = {.servants = {{4, 70, 1}, {5, 80, 2}}, .deadServantNum = 0, .servantNum = 2};
    data.fightInfo.fightEnemyIndex = 1;
    struct Case {
        const char* seed;
        std::int64_t expected;
    };
    // Zero is a seed of its own and is kept; only null falls back to 1.
    for (const Case& each : {Case{"555", 555}, Case{"0", 0}, Case{"null", 1}}) {
        std::string reply = duelReply(3'000).dump();
        // The digits 555 occur once in the reply, so replacing them changes the seed and nothing
        // else.
        const std::size_t at = reply.find("555");
        ASSERT_NE(at, std::string::npos);
        reply.replace(at, 3, each.seed);
        model->mappingFightData(Json::parse(reply).value());
        EXPECT_EQ(data.fightInfo.fighgEffectInfo.seed, each.expected) << each.seed;
    }
}

TEST_F(YamenRules, TheDispatchListPutsTheServantsSentTodayLast) {
    for (int id : {1, 2, 3}) {
        ServantModel& servant = *user.servant(id);
        servant.isLock = false;
        servant.lv = 60 + id;
    }
    data.hadFightList = {1};
    std::vector<int> order;
    for (const ServantModel* servant : model->getServantOrder()) order.push_back(servant->servantID);
    // Asserted before back() is called, which is undefined on an empty list.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back(), 1);
}

TEST(YamenPictures, OnlyWholeNumbersNamePictures) {
    EXPECT_EQ(pictureID(Json(12)), 12);
    // Text is refused even when it holds only digits, as are fractions, negative numbers and null.
    for (const Json& bad : {Json("../x"), Json("12"), Json(1.5), Json(-3), Json()})
        EXPECT_EQ(pictureID(bad), std::nullopt);
}

TEST(YamenVariants, AnotherArenaSpeaksItsOwnCommands) {
    const ArenaVariant across{.cmdPrefix = "0101",
                              .cmdSuffix = "_RC",
                              .commonFields =
                                  [] {
                                      return Json::Members{{"areaType", 22}};
                                  },
                              .areaLabel = [](int area) { return fmt::format("({}區)", area); }};
    // The number is padded to two digits between the prefix and the suffix: 4 becomes 04.
    EXPECT_EQ(across.cmd(4), "010104_RC");
    EXPECT_EQ(ownServerArena().cmd(11), "130111");
    // The variant's common fields are joined with those of the call, so each request carries both.
    const Json::Members fields = across.fields({{"index", 2}});
    EXPECT_EQ(fields.at("areaType"), Json(22));
    EXPECT_EQ(fields.at("index"), Json(2));
    EXPECT_EQ(across.rivalName("沈南枝", 7), "(7區)沈南枝");
    EXPECT_EQ(ownServerArena().rivalName("沈南枝", 7), "沈南枝");
}

TEST_F(YamenRules, OneKeyCaptureCountsEachPropAsATokenAndAddsItsScore) {
    data.yamenIntegral = 100;
    data.haveAccept = 1;
    // The first number of the result is book experience and the second is score. The 50 here and
    // the 10 of the list's third entry make 60; the 25 raises the score from 100 to 125.
    model->mappingOneKeyFight(Json::parse(R"({"info": [3, 0, null, null, 2], "result": [50, 25, 2],
        "lotteryReward": [[2, 7, 0, 1], [2, 46, 0, 1], [3, 3, 11, 10], [3, 3, 12, 30]], "notice": []})")
                                  .value(),
                              3);
    // Props 7 and 46 each count as one token, whatever their own id, so the summary shows two of
    // prop 46.
    EXPECT_EQ(data.oneKeyFightInfo.reward, AwardTuple::prop(46, 2));
    EXPECT_EQ(data.oneKeyFightInfo.bookExp, 60);
    EXPECT_EQ(data.oneKeyFightInfo.skillExp, 30);
    EXPECT_EQ(data.oneKeyFightInfo.num, 2);
    EXPECT_EQ(data.yamenIntegral, 125);
    EXPECT_EQ(data.haveAccept, 0);
}

/// Just enough of the arena's screens for one part of them, drawn into the test's root.
class OnePart final : public ArenaScreens {
public:
    // Keeps references only, so the model and the root must outlive it. The overrides that would
    // open other screens do nothing, so a part that asks for the next screen changes nothing here.
    OnePart(YamenViewModel& model, Group& root) : model_(model), root_(root) {}
    YamenViewModel& model() override { return model_; }
    Group& view() override { return root_; }
    void createMainView() override {}
    void redrawMainView() override {}
    void removeMainView() override {}
    void preFightView(std::optional<bool>) override {}
    void fightAnimations(bool) override {}
    void createRivalView(int, bool) override {}
    void createComboAwardView(int, Action) override {}

private:
    YamenViewModel& model_;
    Group& root_;
};

TEST_F(YamenRules, TheArrivedServantIsNamedByTheTableAndAnUnknownOneByNothing) {
    OnePart screens(*model, root);
    for (const int servantID : {0, 3}) {
        data.myServantID = servantID;
        // Texts of the previous round would otherwise still be found.
        root.clear();
        root.add(createStateView(screens), screen::center);
        wait(10ms);
        EXPECT_TRUE(shows("大人門下"));
        EXPECT_TRUE(shows("前來參見!"));
        const std::string name = ServantModel::getName(servantID);
        EXPECT_EQ(name.empty(), servantID == 0);
        // Servant 0 has no name to look for; the two fixed halves of the line are shown all the
        // same.
        if (!name.empty()) {
            EXPECT_TRUE(shows(name));
        }
    }
}

TEST_F(YamenRules, TheBubbleWidensToOfferExtraCasesAndThePlateNarrowsWhileACaseRuns) {
    OnePart screens(*model, root);
    data.myServantID = 3;
    data.nextFightTime = now + 600;
    struct Case {
        int haveAccept, fightTimes, propTimes;
        double bubble, pressedBubble, plate;
    };
    // Only the case with extra fights left widens the bubble, from 300 to 400, and only the
    // accepted one narrows the plate, from 410 to 260. The pressed bubble is 20 wider each time.
    for (const Case& each :
         {Case{0, 4, 2, 400, 420, 410}, Case{0, 2, 0, 300, 320, 410}, Case{1, 2, 0, 300, 320, 260}}) {
        data.haveAccept = each.haveAccept;
        data.fightTimes = each.fightTimes;
        data.propTimes = each.propTimes;
        root.clear();
        const auto panel = root.add(createStateView(screens), screen::center);
        // The tests rely on the panel's order of children: the plate first, the bubble second. The
        // name check below catches a change in that order.
        const auto bubble = panel->children().at(1).as<ui::Button>();
        ASSERT_TRUE(bubble && bubble->name == "stateBubble");
        EXPECT_EQ(bubble->normalImage().width(), each.bubble) << each.fightTimes << " cases";
        EXPECT_EQ(bubble->overImage().width(), each.pressedBubble) << each.fightTimes << " cases";
        const Ref<Node> plate = panel->children().front();
        EXPECT_EQ(plate->width(), each.plate) << each.fightTimes << " cases";
    }
}

TEST_F(YamenRules, ThePanelShrinksWholeUnderTheFingerWhileItSpeaks) {
    OnePart screens(*model, root);
    data.myServantID = 3;
    const auto panel = root.add(createStateView(screens), screen::center);
    wait(10ms);
    const Point plate = panel->children().front()->contentBounds().centre();
    press(plate);
    EXPECT_DOUBLE_EQ(panel->xScale, 0.8);
    // The finger is let go away from the panel, which must return to full size all the same.
    release({0, 0});
    EXPECT_DOUBLE_EQ(panel->xScale, 1);

    // Over the bubble the panel stays as it is.
    data.fightTimes = 4;
    data.propTimes = 2;
    root.clear();
    const auto bubbled = root.add(createStateView(screens), screen::center);
    wait(10ms);
    // The bubble is a button and takes the touch for itself, so the panel beneath must not shrink.
    press(bubbled->children().at(1)->contentBounds().centre());
    EXPECT_DOUBLE_EQ(bubbled->xScale, 1);
    release({0, 0});
}

/// Where the last leaf of that kind whose `reads` gives `value` lies on the screen.
template <class Leaf, class Reads>
Bounds boundsOf(const Group& root, std::string_view value, Reads reads) {
    // Stays empty when nothing matches, which is why callers assert on isEmpty() before they
    // compare positions.
    Bounds found{};
    root.forEachLeaf([&](Node& node) {
        if (const auto* leaf = dynamic_cast<const Leaf*>(&node); leaf && reads(*leaf) == value)
            found = node.contentBounds();
    });
    return found;
}

Bounds boundsOfText(const Group& root, std::string_view words) {
    return boundsOf<Text>(root, words, [](const Text& text) { return std::string_view(text.text()); });
}

Bounds boundsOfPicture(const Group& root, std::string_view file) {
    return boundsOf<Image>(root, file, [](const Image& image) { return image.path(); });
}

TEST_F(YamenRules, TheArrivalLineIsCentredOnItsPlate) {
    OnePart screens(*model, root);
    data.myServantID = 3;
    const auto panel = root.add(createStateView(screens), screen::center);
    wait(10ms);
    const Bounds start = boundsOfText(root, "大人門下");
    const Bounds end = boundsOfText(root, "前來參見!");
    const Bounds plate = panel->children().front()->contentBounds();
    ASSERT_FALSE(start.isEmpty());
    ASSERT_FALSE(end.isEmpty());
    // The line is drawn in pieces with the name in between, so its middle is taken from the left
    // edge of the first piece and the right edge of the last, to within one unit.
    EXPECT_NEAR((start.left + end.right) / 2, (plate.left + plate.right) / 2, 1);
}

TEST_F(YamenRules, TheRivalsServantCountEndsInsideTheBoardWithItsCaptionBeforeIt) {
    OnePart screens(*model, root);
    // A short and a long count, since the caption has to make room for a text that grows to the
    // left of a fixed end.
    for (const int servants : {3, 31}) {
        root.clear();
        data.fightInfo.enemyInfo.servantNum = servants;
        openPreFightBoard(screens, true);
        wait(10ms);
        const std::string count = fmt::format("{}/{}", servants, servants);
        Bounds counted{};
        // Walks groups as well as leaves, because the count may be the caption of a node that is
        // not a leaf itself. A std::function is used so that the lambda can call itself.
        const std::function<void(const Group&)> look = [&](const Group& group) {
            for (const Ref<Node>& child : group.children()) {
                if (child->caption() == count) counted = child->contentBounds();
                if (const auto inner = child.as<Group>()) look(*inner);
            }
        };
        look(root);
        const Bounds caption = boundsOfPicture(root, "assets/image/tip/tip80.png");
        ASSERT_FALSE(counted.isEmpty()) << servants;
        ASSERT_FALSE(caption.isEmpty()) << servants;
        EXPECT_LE(counted.right, screen::width - 20) << servants;
        EXPECT_LE(caption.right, counted.left) << servants;
    }
}

TEST_F(YamenRules, TheRivalsServantsLeftAreCountedWithoutOverflowingWhateverTheReplySays) {
    OnePart screens(*model, root);
    // One less than the lowest int is -2,147,483,649, so the servants left have to be worked out
    // in a wider type.
    data.fightInfo.enemyInfo.servantNum = std::numeric_limits<int>::min();
    data.fightInfo.enemyInfo.deadServantNum = 1;
    openPreFightBoard(screens, true);
    wait(10ms);
    EXPECT_EQ(std::ranges::count(captions(), "-2147483649/-2147483648"), 1);
}

TEST_F(YamenRules, TheKillsStillNeededAreCountedWithoutOverflowingWhateverTheReplySays) {
    OnePart screens(*model, root);
    data.fightInfo.myInfo.curHP = 1;
    // The first threshold is 3, and 3 + 2,147,483,647 gives 2,147,483,650, which does not fit an
    // int either.
    data.fightInfo.enemyInfo.deadServantNum = std::numeric_limits<int>::min() + 1;
    root.add(createFightEndView(screens, {}));
    wait(10ms);
    EXPECT_EQ(std::ranges::count(captions(), "2147483650"), 1);
}

TEST_F(YamenRules, AnOfferWithoutAPriceRowShowsNoPriceAndCannotBeBought) {
    OnePart screens(*model, root);
    root.add(createBuffShopView(screens, tell("bought")));
    wait(500ms);
    // Three offers but two prices: the third has no row to take one from.
    EXPECT_EQ(std::ranges::count(captions(), "消耗："), 2);
    const auto buy = rig::find({rig::Target::Kind::name, "btnBuy3"});
    ASSERT_TRUE(buy);
    tap(buy->bounds.centre());
    wait(300ms);
    EXPECT_TRUE(shows("費用不足，無法購買"));
    // The callback handed to the shop must not have run, since the purchase was refused.
    EXPECT_EQ(told(), "");
    EXPECT_EQ(data.fightInfo.myInfo.buyLevel, 0);
}

TEST_F(YamenRules, ARivalCardsServantIsLitOnlyWhileTheCardIsHeld) {
    OnePart screens(*model, root);
    data.fightInfo.enemyInfo = {.servants = {{4, 70, 1}}, .servantNum = 1};
    openPreFightBoard(screens, true);
    wait(10ms);
    Ref<Group> card;
    const std::function<void(const Group&)> look = [&](const Group& group) {
        for (const Ref<Node>& child : group.children()) {
            if (!card && child->name == "rivalCard1") card = child.as<Group>();
            if (const auto inner = child.as<Group>()) look(*inner);
        }
    };
    look(root);
    ASSERT_TRUE(card);
    const std::function<const Leaf*(const Node&)> firstLeaf = [&](const Node& node) -> const Leaf* {
        if (const auto* leaf = dynamic_cast<const Leaf*>(&node)) return leaf;
        if (const auto* group = dynamic_cast<const Group*>(&node)) {
            for (const Ref<Node>& child : group->children()) {
                if (const Leaf* found = firstLeaf(*child)) return found;
            }
        }
        return nullptr;
    };
    // The card's order of children matters here: the servant's picture is the second and the glow
    // the third. The raw pointer stays valid because the card is held by a Ref.
    const Leaf* face = firstLeaf(*card->children()[1]);
    ASSERT_TRUE(face);
    const Point middle = card->contentBounds().centre();
    const Node& glow = *card->children()[2];
    EXPECT_EQ(face->color(), Color::grey(0.9));
    press(middle);
    EXPECT_EQ(face->color(), Color::grey(1));
    // Its glow stands still while the card is held, and comes and goes again once it is let go.
    wait(400ms);
    // Read after 400 ms of holding; the same wait after the release must find the glow dimmer than
    // this.
    EXPECT_DOUBLE_EQ(glow.alpha, 0.8);
    release(middle);
    EXPECT_EQ(face->color(), Color::grey(0.9));
    wait(400ms);
    EXPECT_LT(glow.alpha, 0.8);
}

// The dark layer of a crit darkens the background alone, and each crit banner passes behind its own fighter.
TEST_F(YamenRules, TheReplayLaysItsCritBannersBehindTheirFighters) {
    OnePart screens(*model, root);
    data.fightInfo.fightData.roleOne = {.servantID = 3, .lv = 60, .curHP = 1'000, .maxHP = 1'000};
    data.fightInfo.fightData.roleTwo = {.servantID = 2, .lv = 60, .curHP = 1'000, .maxHP = 1'000};
    playDuel(screens, false);
    wait(10ms);
    const auto replay = root.children().back().as<Group>();
    ASSERT_TRUE(replay);
    // Children are drawn in order, later ones on top, so this list tells what covers what. The
    // fighters have no picture of their own to go by and are known by their position.
    std::vector<std::string> order;
    for (const Ref<Node>& child : replay->children()) {
        if (const auto image = child.as<Image>()) {
            const std::string_view path = image->path();
            if (path.ends_with("yamen_bg13.png")) order.push_back(fmt::format("banner {}", image->y));
            if (path.ends_with("yamen_bg12.png")) order.push_back(fmt::format("stage {}", image->xScale));
        } else if (child.as<Shape>() && child->alpha == 0.9) {
            order.emplace_back("shade");
        } else if (child->position() == Point(screen::center.x, 350)) {
            order.emplace_back("rival");
        } else if (child->position() == Point(screen::center.x, 1070)) {
            order.emplace_back("own");
        }
    }
    // The shade comes first and so darkens only what lies before it. Each banner comes directly
    // before its fighter, apart from the stage that stands between the two sides.
    EXPECT_THAT(order, testing::ElementsAre("shade", "banner 332", "rival", "stage 0.87", "banner 1007", "own"));
}

// Skipped at any point, a duel's bars read as the server ended it: the fight end says who won, and the next screen
// shows the own servant's HP.
TEST_F(YamenRules, ASkippedDuelsBarsReadAsTheServerEndedIt) {
    OnePart screens(*model, root);
    // The books are split as 30 against 1 and then 1 against 30, so the own servant wins the first
    // duel and loses the second.
    for (const Amount ownBooks : {30, 1}) {
        data.fightInfo.fightData.roleOne = {
            .servantID = 3, .lv = 60, .curHP = 5'000, .maxHP = 6'000, .totalBookAttr = ownBooks};
        data.fightInfo.fightData.roleTwo = {
            .servantID = 2, .lv = 60, .curHP = 4'000, .maxHP = 4'000, .totalBookAttr = 31 - ownBooks};
        const DuelScript duel = model->replayLastDuel();
        // Plays the server's part: the HP after the duel comes from the same replay that the
        // animation follows.
        data.fightInfo.myInfo.curHP = duel.ownHPAfter;
        ASSERT_EQ(duel.ownHPAfter > 0, ownBooks == 30);
        // Before the first hit lands, while its HP counts down, and after it.
        for (const Milliseconds skipAt : {10ms, 1800ms, 2500ms}) {
            root.clear();
            playDuel(screens, false);
            wait(skipAt);
            const auto skip = rig::find({rig::Target::Kind::name, "btnSkip"});
            ASSERT_TRUE(skip);
            tap(skip->bounds.centre());
            wait(600ms);
            std::vector<std::string> bars;
            root.forEachLeaf([&](Node& node) {
                const auto* text = dynamic_cast<const Text*>(&node);
                // Only the two HP bars hold a slash, so exactly two texts are expected, whenever
                // the skip comes.
                if (text && text->text().find('/') != std::string::npos) bars.push_back(text->text());
            });
            EXPECT_THAT(bars, UnorderedElementsAreArray(
                                  {fmt::format("{}/4000", duel.rivalHPAfter), fmt::format("{}/6000", duel.ownHPAfter)}))
                << ownBooks << " " << skipAt.count();
        }
    }
}

TEST_F(YamenRules, AnOfferIsWeighedAgainstWhatThePlayerHeldWhenTheShopWasDrawn) {
    OnePart screens(*model, root);
    user.data.gold = 0;
    root.add(createBuffShopView(screens, tell("bought")));
    wait(500ms);
    // The gold arrives after the shop was drawn. It would now cover the price of 20, but the offer
    // was weighed at 0 and is still refused.
    user.data.gold = 20;
    const auto buy = rig::find({rig::Target::Kind::name, "btnBuy1"});
    ASSERT_TRUE(buy);
    tap(buy->bounds.centre());
    wait(300ms);
    EXPECT_TRUE(shows("費用不足，無法購買"));
}

TEST_F(YamenRules, TheFightersOfADuelSpeakInTheirArenasWhite) {
    for (const bool isWhite : {false, true}) {
        ArenaVariant variant;
        variant.speaksInWhite = isWhite;
        const auto arena = make<YamenViewModel>(variant);
        OnePart screens(*arena, root);
        arena->data.fightInfo.fightData.roleOne = {.servantID = 3, .lv = 60, .curHP = 1'000, .maxHP = 1'000};
        arena->data.fightInfo.fightData.roleTwo = {.servantID = 2, .lv = 60, .curHP = 1'000, .maxHP = 1'000};
        root.clear();
        playDuel(screens, false);
        wait(300ms);
        std::optional<Color> spoken;
        root.forEachLeaf([&](Node& node) {
            // The two ideographic spaces at the start mark the fighters' speech among all the
            // texts on the screen.
            if (const auto* text = dynamic_cast<const Text*>(&node); text && text->text().starts_with("\u3000\u3000"))
                spoken = text->color();
        });
        ASSERT_TRUE(spoken) << isWhite;
        EXPECT_EQ(*spoken, isWhite ? gColor::white : gColor::lightWhite);
    }
}

TEST_F(YamenRules, ATouchDuringTheComboDrawsDropEndsItWhereTheArenaSays) {
    // The distance above the centre at which the panel comes to rest: with 10 it ends 10 units
    // higher than with 0.
    for (const double cut : {0.0, 10.0}) {
        ArenaVariant variant;
        variant.comboDropCut = cut;
        const auto arena = make<YamenViewModel>(variant);
        root.clear();
        const auto flip = root.add(make<ComboAwardFlip>(*arena, 3, Action{}));
        // Short enough for the drop to be still under way when the touch comes.
        wait(100ms);
        tap(screen::center);
        wait(500ms);
        const Ref<Node> panel = flip->children().at(1);
        EXPECT_EQ(panel->y, screen::center.y - cut);
    }
}

// Runs the arena in the whole client, where scenes, dialogs and replies work together, in contrast
// to the single parts above.
class YamenScreens : public ClientTest {
protected:
    /// From the hall, through the capture prompt, to the pre-fight board.
    void openBoard() {
        gFunc::gotoScene("map.yamenView");
        wait(500ms);
        tap(named("dutyServant")->contentBounds().centre());
        // The wait lets the prompt finish appearing, since its answer can be tapped only once it
        // is on the screen.
        wait(1200ms);
        tap("1.準奏");
    }
};

// Skipping a duel stops its own animation and no one else's, and opens the fight end at once.
TEST_F(YamenScreens, SkippingAReplayLeavesOtherTweensRunning) {
    openBoard();
    tap(named("rivalCard1")->contentBounds().centre());
    tap("確定");
    ASSERT_TRUE(named("btnSkip"));
    const auto bystander = scenes().current()->add(newRect({10, 10}));
    // Lasts 5 seconds, far longer than the steps below, so that its tag can vanish only if the
    // skip stops tweens that are not its own.
    tween::to(*bystander, {.x = 500, .time = 5000ms, .tag = "elsewhere"});
    wait(300ms);
    tap(named("btnSkip")->contentBounds().centre());
    wait(600ms);
    EXPECT_TRUE(sees("衙門分數"));
    EXPECT_FALSE(Tweens::instance().tagged("elsewhere").empty());
    EXPECT_GT(bystander->x, 0);
}

// The count of unread messages and the arrow of the notice banner bob half a second each way.
TEST_F(YamenScreens, TheHallsMarkersBobHalfASecondEachWay) {
    client.mergeWorld(Json::parse(R"({"yamen": {"unread": 2}})").value());
    gFunc::gotoScene("map.yamenView");
    wait(500ms);
    for (const char* file : {"assets/image/scene/yamen/badge.png", "assets/image/scene/yamen/noticeArrow.png"}) {
        const Ref<Node> shown = picture(file);
        ASSERT_TRUE(shown) << file;
        // The badge's picture sits in a group together with its count, and the group moves; the
        // arrow moves by itself.
        const Node& bobbing = std::string_view(file).ends_with("badge.png") ? *shown->parent() : *shown;
        int turns = 0;
        double last = bobbing.y;
        double direction = 0;
        // Sampled every 20 ms for 2.1 seconds: at half a second each way the turns fall near 500,
        // 1,000, 1,500 and 2,000 ms, which makes four.
        for (Milliseconds spent = 0ms; spent < 2100ms; spent += 20ms) {
            wait(20ms);
            const double step = bobbing.y - last;
            last = bobbing.y;
            // A sample without movement has no direction and must not count as a turn.
            if (step == 0) continue;
            if (direction != 0 && (step > 0) != (direction > 0)) ++turns;
            direction = step;
        }
        EXPECT_GE(turns, 4) << file;
    }
}

// The rank list stands in a box of its own size, not the feasts' one.
TEST_F(YamenScreens, TheRankListsBoxIsItsOwnSize) {
    gFunc::gotoScene("map.yamenView");
    wait(500ms);
    tap(named("btnRank")->contentBounds().centre());
    wait(500ms);
    const Ref<Node> rank = named("yamenRank");
    ASSERT_TRUE(rank);
    Ref<Node> frame;
    const std::function<void(const Group&)> look = [&](const Group& group) {
        for (const Ref<Node>& child : group.children()) {
            // The first node of that name is kept, the outermost frame met on the way down.
            if (!frame && child->name == "imgBg") frame = child;
            if (const auto inner = child.as<Group>()) look(*inner);
        }
    };
    look(*rank.as<Group>());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), Size(706, 1063));
}

// The board shows what was bought once the stamp has landed, while the shop still shows the value growing.
TEST_F(YamenScreens, ABoughtBuffRedrawsTheBoardBeforeTheShopCloses) {
    openBoard();
    // Holding a Ref keeps the old button alive, so its address cannot be reused and the later
    // comparison truly shows a new button.
    const Ref<Node> unbought = named("btnBuff");
    ASSERT_TRUE(unbought);
    tap(unbought->contentBounds().centre());
    wait(500ms);
    tap(named("btnBuy1")->contentBounds().centre());
    // At this point the shop is still open, as its caption shows, but the board behind it must
    // already be redrawn; 1.5 seconds later the shop has closed by itself.
    wait(700ms);
    EXPECT_TRUE(sees("隱藏臨時屬性加成"));
    EXPECT_NE(named("btnBuff"), unbought);
    wait(1500ms);
    EXPECT_FALSE(sees("隱藏臨時屬性加成"));
}

}  // namespace
}  // namespace tavorin::yamen
