/*
 * Opens the cards, popups and lists that several game features use, fills them with made-up data
 * and checks what a player would read, see or press. Text and pictures are looked up on the
 * current screen, so a new round opens an empty screen or removes its card first. The award page
 * cases share a fixture that turns offsets in seconds into an event's window, answers for the
 * player's own state and logs the page's callbacks in the order they come.
 */
#include "gamelib/gUI/allianceDetail.h"
#include "gamelib/gUI/awardsPopup.h"
#include "gamelib/gUI/fightAnimation.h"
#include "gamelib/gUI/rankAwardPage.h"
#include "gamelib/gUI/rankDialog.h"
#include "gamelib/gUI/recordList.h"
#include "support/clientTest.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

using CardsAndListsTest = ClientTest;
using testing::ElementsAre;

// Builds a record that draws its words under the tag txtMultiInfo in the width handed in. The
// words are captured by value, since the item is drawn after this function has returned.
Record recordOf(const std::string& words) {
    const auto draw = [words](double width, bool) {
        auto item = newGroup();
        item->insertWithTag("txtMultiInfo", ui::newMultiText({.texts = {words}, .size = 24, .width = width}));
        return item;
    };
    return {.time = "2016-01-31 08:05:09", .createItem = draw};
}

TEST_F(CardsAndListsTest, AStrikeHurtsThenEndsAndFreesTheScreen) {
    Scene& screen = openEmptyScreen();
    const auto servant = screen.add(newRect({100, 100}), {375, 1000});
    std::vector<StrikePhase> phases;
    const auto strike =
        createFightAnimation({.myObj = servant,
                              .enemyObj = screen.add(newRect({100, 100}), {375, 400}),
                              .hurtValue = -250,
                              .listener = {*this, [&](StrikePhase phase) { phases.push_back(phase); }}});
    // The blow lands between 850 and 1050 milliseconds. By then the striker is hidden and the
    // damage stands in numbers; one second later the animation has reported its end and removed
    // itself.
    wait(850ms);
    EXPECT_THAT(phases, ElementsAre());
    wait(200ms);
    EXPECT_THAT(phases, ElementsAre(StrikePhase::hurt));
    EXPECT_TRUE(sees("-250"));
    EXPECT_FALSE(servant->isVisible);
    wait(1000ms);
    EXPECT_THAT(phases, ElementsAre(StrikePhase::hurt, StrikePhase::ended));
    EXPECT_FALSE(isExist(strike));
}

TEST_F(CardsAndListsTest, AStrikeGoesWithItsAttacker) {
    Scene& screen = openEmptyScreen();
    // Neither a listener nor a damage is given. What counts is that opening another screen takes
    // the animation away together with the two objects it was made for.
    const auto strike = createFightAnimation({.myObj = screen.add(newGroup()), .enemyObj = screen.add(newGroup())});
    openEmptyScreen();
    EXPECT_FALSE(isExist(strike));
}

TEST_F(CardsAndListsTest, TheRecordListShowsOneLineUntilItIsOpened) {
    // The list has to behave alike with a height of 0 and with a set one.
    for (const double height : {0, 170}) {
        // The first record is too long for one line and gets cut with dots. The second is known
        // just to the fetch, so seeing it proves that the fetched records arrived and the list is
        // open.
        const Records log{recordOf("歐陽長風派出門客出戰副本首領，鏖戰三十回合，造成傷害一萬二千點"),
                          recordOf("李子墨加入聯盟")};
        // Captured by reference, so the same fetch can stay silent at the first press and answer
        // at the next.
        bool isAnswering = false;
        const auto fetch = [&](Callback<void(const Records&)> done) {
            if (isAnswering) done(log);
        };
        const auto list = openEmptyScreen().add(
            createRecord({.initData = {log.front()}, .checkMoreFunc = {*this, fetch}, .height = height}));
        EXPECT_TRUE(sees("..."));

        // A fetch that fails costs one more press.
        tap("查看更多");
        isAnswering = true;
        tap("查看更多");
        wait(200ms);
        // The press whose fetch succeeds does not leave the list open. The next one shows both
        // records and one more closes it again.
        EXPECT_FALSE(list->isShow());

        tap("查看更多");
        wait(200ms);
        EXPECT_TRUE(sees("李子墨加入聯盟"));
        shot("recordList");
        tap("查看更多");
        wait(200ms);
        EXPECT_FALSE(sees("李子墨加入聯盟"));
    }
}

TEST_F(CardsAndListsTest, TheBarCentresTheSpeakerAndTheFirstLineOfTheNewestEntry) {
    // As the logs draw an entry: the speaker, the words below it and a button under them that the bar hides.
    Ref<Group> shown;
    // Keeps the item it has drawn, so that its parts can be measured once the list has put it in
    // place.
    const auto draw = [&shown](double width, bool) {
        auto item = newGroup();
        item->add(newText("【22區】金蘭社", {.size = 26}), {}, anchor::topLeft);
        const auto words = item->insertWithTag(
            "txtMultiInfo",
            ui::newMultiText(
                {.texts = {"總戰斗力 2128704，戰勝了【22區】青雲閣 所有門客"}, .size = 26, .width = width}),
            {0, 36});
        item->insertWithTag("btn", newRect({150, 60}), {width - 90, words->y + words->height() + 40});
        shown = item;
        return item;
    };
    openEmptyScreen().add(createRecord({.initData = {{.time = "2016-01-31 08:05:09", .createItem = draw}},
                                        .checkMoreFunc = {*this, [](Callback<void(const Records&)>) {}}}));
    wait(200ms);
    ASSERT_TRUE(shown);
    const Bounds speaker = shown->children().front()->contentBounds();
    const auto words = shown->find("txtMultiInfo").as<ui::MultiText>();
    // The words have to wrap, or the first line would be the whole text and the check could not
    // tell centring one from centring the other.
    ASSERT_TRUE(words && words->lineNum() > 1);
    const Bounds firstLine = words->lineObject(1).front()->contentBounds();
    // The bar takes the bottom 96 units of the screen, so its middle lies 48 above the edge. The
    // point halfway between the speaker's top and the first line's bottom may miss that by 3.
    constexpr double barTop = screen::height - 96;
    EXPECT_NEAR((speaker.top + firstLine.bottom) / 2, (barTop + screen::height) / 2, 3);
    EXPECT_GT(speaker.top, barTop);
    EXPECT_LT(firstLine.bottom, screen::height - 8);
}

TEST_F(CardsAndListsTest, TheAllianceCardKnowsTheTopLevelAndSurvivesAnUnknownOne) {
    // Level 1 shows its goal of 5000 and room for 20 members. At level 10 the goal turns into MAX.
    // Level 99 is unknown: MAX stays, and the member count stands without a limit.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "70/5000", "2/20"}, {10, "70/MAX", "2/38"}, {99, "70/MAX", "2"}};
    for (const auto& [lv, exp, members] : cases) {
        const auto card = allianceDetailInfo(
            {.allianceData = {.name = "凌煙閣", .lv = lv, .exp = 70, .memberCount = 2, .declaration = "同心同德"},
             .memberData = {{1, "李子墨", AlliancePosition::leader}, {player.userID, "沈知遠", AlliancePosition{9}}}});
        wait(300ms);
        EXPECT_TRUE(sees(exp) && sees(members) && sees("盟主")) << lv;
        shot("allianceCard");
        // Removed so that the texts of this level are not found again when the next one is
        // checked.
        card->remove();
    }
}

TEST_F(CardsAndListsTest, TheRankDialogGivesMedalsToThreePlaces) {
    // Twelve entries carry the list past the third place, so rank3.png and rank4.png both have to
    // be on screen.
    openEmptyScreen().add(make<RankDialog>({.titlePath = "assets/image/title/title16.png",
                                            .scoreName = "討伐分數",
                                            .entries = std::vector<RankEntry>(12, {"李子墨", "900"}),
                                            .ownPlace = "7",
                                            .ownScore = "88"}));
    wait(300ms);
    EXPECT_TRUE(picture("rank3.png") && picture("rank4.png"));
    EXPECT_TRUE(sees("排名：7") && sees("討伐分數：88"));
    shot("rankDialog");
}

TEST_F(CardsAndListsTest, AnEventsRankDialogNamesItsColumnAndAnEmptyOwnName) {
    // nameName has to appear as the head of the name column, and an empty ownName is written as 無
    // so that the line does not end after its label.
    openEmptyScreen().add(make<RankDialog>({.titlePath = "assets/image/title/title124.png",
                                            .scoreName = "活動分數",
                                            .entries = {{"清風盟", "5200"}, {"明月盟", "4100"}},
                                            .ownPlace = "未上榜",
                                            .ownScore = "0",
                                            .look = {.rowHeight = 70, .headColor = gColor::hex("fffcb2")},
                                            .boxSize = {700, 1100},
                                            .nameName = "聯盟昵稱",
                                            .ownName = ""}));
    wait(300ms);
    EXPECT_TRUE(sees("聯盟昵稱") && sees("昵稱：無") && sees("排名：未上榜"));
    shot("eventRankDialog");
}

TEST_F(CardsAndListsTest, TheAwardsPopupGrowsByTheRowAndClosesOnceOnATap) {
    int closed = 0;
    const Awards awards(5, AwardTuple::of(PlayerValue::gold, 100));
    openEmptyScreen().add(make<AwardsPopup>({.awards = awards,
                                             .title = "assets/image/title/title50.png",
                                             .caption = "恭喜大人奪得排行第3名",
                                             .onClosed = {*this, [&closed] { ++closed; }}}));
    wait(500ms);
    EXPECT_TRUE(sees("恭喜大人奪得排行第3名"));
    shot("awardsPopup");
    tap(Point(40, 40));
    // Follows right after the first tap, with no wait between them, and must not call onClosed a
    // second time.
    tap(Point(40, 40));
    wait(500ms);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(sees("恭喜大人奪得排行第3名"));

    // Raised above the middle, the caption goes with its plate.
    for (const double y : {screen::center.y, screen::center.y - 150}) {
        // The same sum holds in both rounds: y - 235 + 95 puts the caption 140 above the centre of
        // the plate, whether the plate is in the middle or 150 higher.
        openEmptyScreen().add(make<AwardsPopup>(
            {.awards = awards, .title = "assets/image/title/title50.png", .caption = "恭喜大人奪得排行第3名", .y = y}));
        wait(500ms);
        const auto plate = rig::find({rig::Target::Kind::picture, "assets/image/image9/image100.png"});
        const auto caption = rig::find({rig::Target::Kind::text, "恭喜大人奪得排行第3名"});
        ASSERT_TRUE(plate && caption);
        EXPECT_NEAR(plate->bounds.centre().y, y, 1);
        EXPECT_NEAR(caption->bounds.centre().y, y - 470 / 2.0 + 95, 1);
    }
}

class RankAwardPageTest : public ClientTest {
protected:
    // aEnd is in seconds from now, computeTime is the length of the tally, and claims stay open
    // for 100 seconds after it. With 10 and 5 the event runs for 10 seconds, tallies until 15 and
    // takes claims until 115. A negative aEnd opens the page after the run has ended.
    Ref<RankAwardPage> open(GameTime aEnd, GameTime computeTime, RankClaim claim, bool isTallyTimeGrey = false) {
        const Awards five(5, AwardTuple::of(PlayerValue::gold, 100));
        const Awards one{AwardTuple::of(PlayerValue::gold, 50)};
        claim_ = claim;
        const GameTime now = timelib::getCurTime();
        return openEmptyScreen().add(
            make<RankAwardPage>({.isTallyTimeGrey = isTallyTimeGrey,
                                 .kinds = {{"個人排名", "個人榜單", {{1, 1, {five}}, {4, 10, {one}}}},
                                           {.tabName = "聯盟排名",
                                            .listName = "聯盟榜單",
                                            .tiers = {{2, 3, {five, one}}},
                                            .paysTwoLists = true}},
                                 .window = {.family = ActiveFamily::multiActive,
                                            .aEnd = now + aEnd,
                                            .iEnd = now + aEnd + computeTime + 100,
                                            .computeTime = computeTime},
                                 .ownState = {*this, [this](int) { return std::pair(std::string("5"), claim_); }},
                                 .claim = {*this,
                                           [this](int kind, Action done) {
                                               // done is called at once, as if the claim had been
                                               // granted, so claimed follows claim in the log.
                                               note("claim", kind);
                                               done();
                                           }},
                                 .onClaimed = {*this, [this](int kind) { note("claimed", kind); }},
                                 .openList = {*this, [this](int kind, Action) { note("list", kind); }}}));
    }
    // The trailing space belongs to each entry, which is why the expected logs end in one.
    void note(const char* what, int kind) { told_ += fmt::format("{}{} ", what, kind); }

    // Handed out whenever the page asks for the player's own state. Making a claim does not change
    // it.
    RankClaim claim_ = RankClaim::claimable;
    std::string told_;
};

TEST_F(RankAwardPageTest, TiersAreSizedByTheirRowsAndBadgedByTheirPlaces) {
    // Four awards fit on one row and the fifth opens a second, which adds 407 - 265 = 142 to the
    // plate.
    EXPECT_EQ(RankAwardPage::personalPlateHeight(5), 407);
    EXPECT_EQ(RankAwardPage::personalPlateHeight(4), 265);
    EXPECT_EQ(RankAwardPage::alliancePlateHeight(5, 1), 670);
    // A tier that covers a single place is written as one number, without a span.
    EXPECT_EQ(RankAwardPage::rankSpan(4, 10), "4~10");
    EXPECT_EQ(RankAwardPage::rankSpan(4, 4), "4");
    open(10, 5, RankClaim::claimable);
    wait(300ms);
    EXPECT_TRUE(picture("first.png") && sees("我的排名："));
    shot("rankAwardPage");
    tap("聯盟排名");
    EXPECT_TRUE(picture("tip131.png") && picture("tip132.png"));
    shot("rankAwardPageAlliance");
    // Kinds count from 1 in the callbacks, so the second tab reports itself as 2.
    tap("聯盟榜單");
    EXPECT_EQ(told_, "list2 ");
}

TEST_F(RankAwardPageTest, TheBarPassesThroughThePhasesByItself) {
    // The run lasts one second and the tally two. After 2.1 seconds the tally is on, and after 4.2
    // the third second has passed and claims are open. The page is not reopened in between, so it
    // has to keep the time itself.
    open(1, 2, RankClaim::claimable);
    EXPECT_TRUE(sees("活動倒計時："));
    EXPECT_TRUE(sees("00:00:01"));
    wait(2100ms);
    EXPECT_TRUE(sees("統計倒計時："));
    wait(2100ms);
    EXPECT_TRUE(sees("領獎時間："));
    tap("領取獎勵");
    wait(600ms);
    EXPECT_EQ(told_, "claim1 claimed1 ");
    // claim_ still says claimable, so the button has to give way because of the claim just made on
    // this page, not because of a new answer from ownState.
    EXPECT_TRUE(picture("tip22.png"));
    EXPECT_FALSE(sees("領取獎勵"));
}

TEST_F(RankAwardPageTest, TheTallyTimeIsGreyOnlyWhereItsEventSaysSo) {
    // A text that is not on screen yields a default colour, so nothing is read through an empty
    // result.
    const auto colorOf = [](const std::string& text) {
        const auto seen = rig::find({rig::Target::Kind::text, text});
        return seen ? seen->node.as<Text>()->color() : Color{};
    };
    for (const bool isGrey : {false, true}) {
        // The run ended one second ago, so 99 of the 100 seconds of tally are left, shown as
        // 00:01:39.
        open(-1, 100, RankClaim::claimable, isGrey);
        EXPECT_TRUE(sees("統計倒計時："));
        EXPECT_EQ(colorOf("00:01:39"), isGrey ? gColor::gray : gColor::hex("0fce00")) << isGrey;
        // The run's time keeps its own colour.
        open(100, 100, RankClaim::claimable, isGrey);
        EXPECT_EQ(colorOf("00:01:40"), gColor::hex("0fce00")) << isGrey;
    }
}

TEST_F(RankAwardPageTest, ClaimsOutsideTheirTimeAreGrey) {
    // The claim time ended at -500 + 0 + 100, which is 400 seconds ago. The button must not react
    // even though the player's state would allow a claim.
    open(-500, 0, RankClaim::claimable);
    EXPECT_TRUE(sees("領獎時間已結束"));
    tap("領取獎勵");
    EXPECT_EQ(told_, "");
    // Here the claim time has 90 seconds left, so the refusal comes from the player's state and
    // not from the clock.
    open(-10, 0, RankClaim::unreached);
    EXPECT_TRUE(sees("尚未達到領獎要求"));
}

TEST_F(RankAwardPageTest, AKillTabHasNoBarAndLeavesOutAnEmptyList) {
    const Awards one{AwardTuple::of(PlayerValue::gold, 50)};
    // Both ends are set from this one reading: the run ended 10 seconds ago, no tally time is
    // given, and 2 seconds are left to claim.
    const GameTime now = timelib::getCurTime();
    // The kill tab has one tier whose first list is empty. Dropping that list must take its head,
    // award1.png, along and leave award2.png above the list that remains.
    openEmptyScreen().add(make<RankAwardPage>(
        {.claimEndsAtZero = true,
         .kinds = {{"個人排名", "個人榜單", {{1, 1, {one}}}},
                   {.tabName = "擊殺獎勵",
                    .tiers = {{.lists = {{}, one}, .headImage = "assets/image/scene/rootDemon/bosstitle/1.png"}},
                    .hasBar = false,
                    .paysTwoLists = true,
                    .groupHeads = {"assets/image/scene/rootDemon/tip/award1.png",
                                   "assets/image/scene/rootDemon/tip/award2.png"},
                    .dropsEmptyLists = true}},
         .window = {.family = ActiveFamily::demonHunt, .aEnd = now - 10, .iEnd = now + 2},
         .ownState = {*this, [](int) { return std::pair(std::string("1"), RankClaim::claimable); }}}));
    // The claim time is over once nothing is left of it, not a second later.
    EXPECT_TRUE(sees("領獎時間："));
    wait(2050ms);
    EXPECT_TRUE(sees("領獎時間已結束"));
    tap("擊殺獎勵");
    EXPECT_TRUE(picture("1.png") && picture("award2.png"));
    // The player's rank and the badge belong to the ranking tab shown before and must not carry
    // over to this one.
    EXPECT_FALSE(picture("award1.png") || sees("我的排名：") || picture("first.png"));
}

}  // namespace
}  // namespace tavorin::gUI
