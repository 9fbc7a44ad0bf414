/*
 * Puts the award widgets on a simulated screen and checks what a player would see, tap and hear.
 * Widgets go under root or show themselves, wait() moves time on, and the listeners made with
 * tell() or note() leave words that told() hands back. Each told() also empties that record, so a
 * later check sees just the words noted since, in the order they came. Several tests stop shortly
 * before and then exactly at a moment, which pins the durations of the effects, so a change of
 * timing in a widget shows up here.
 */
#include <functional>

#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/countDialog.h"
#include "gamelib/gUI/exchangeCell.h"
#include "gamelib/gUI/itemFrame.h"
#include "support/playerWidgetTest.h"

namespace tavorin {
namespace {

// The same amount reads differently by widget: an icon shortens 250000 to 25萬 (25 times 10000),
// while the rising award spells out +250000.
constexpr AwardTuple silver = AwardTuple::of(PlayerValue::money, 250'000);

// The record holds a single prop, propID 1. Tests rely on this: prop 1 has a name to show, and
// prop 777 stands for an award without a record.
class AwardWidgets : public PlayerWidgetTest {
protected:
    AwardWidgets()
        : PlayerWidgetTest(
              R"({"props": [{"propID": 1, "name": "精力丹", "effect": "使用後恢復全部精力，可以再次傳喚紅顏知己"}]})") {
    }
};

TEST_F(AwardWidgets, AnIconCarriesItsAmountWithinItsWidth) {
    // The caption is not always the bare amount: the servant tuple ending in 2 reads +1000, book
    // experience carries its name in front, and an empty tuple gives an empty caption. The unknown
    // player value 777 still shows its amount, 1.
    const std::pair<AwardTuple, std::string> cases[] = {{silver, "25萬"},
                                                        {AwardTuple::prop(1, 999), "999"},
                                                        {AwardTuple::of(0, ServantAward::bookExp, 500), "書籍經驗500"},
                                                        {{AwardKind::servant, 1, 1, 2}, "武力屬性+1000"},
                                                        {AwardTuple::of(1, WifeAward::charm, 3), "3"},
                                                        {{AwardKind::player, 777, 0, 1}, "1"},
                                                        {{}, ""}};
    double y = 0;
    for (const auto& [tuple, text] : cases) {
        // The position raises y before the effect below is placed, so icon and effect of one award
        // share a row: 150 for the first, 300 for the second.
        const auto icon = root.add(gUI::createIconWithNum(tuple), {150, y += 150});
        EXPECT_EQ(icon->txtNum->text(), text);
        EXPECT_LE(icon->txtNum->bounds().width(), icon->icon->width());
        // The background behind the caption must exist for servant awards and be null for the
        // other kinds.
        EXPECT_EQ(static_cast<bool>(icon->imgBgRect), tuple.kind == AwardKind::servant);
        root.add(gUI::createAwardEffect(tuple), {450, y});
    }
    shot("awardIcons");
    EXPECT_NEAR(gUI::createAwardIcon(AwardTuple::prop(1), 50)->bounds().width(), 50, 1e-9);
}

TEST_F(AwardWidgets, ATapOpensTheDetailEvenOfAnAwardWithoutARecord) {
    // The last two awards have no name to look for, so the caption of the close button is the
    // proof that a detail opened.
    const std::pair<AwardTuple, std::string> cases[] = {
        {silver, "銀兩"},
        {AwardTuple::prop(1), "精力丹"},
        {AwardTuple::of(0, ServantAward::bookExp, 500), "書籍經驗 + 500"},
        {AwardTuple::prop(777), "關閉"},
        {{AwardKind::player, 777, 0, 1}, "關閉"}};
    for (const auto& [tuple, text] : cases) {
        const auto icon = root.add(gUI::createIconWithNum(tuple), {100, 100});
        tap(*icon);
        wait(200ms);
        if (tuple == AwardTuple::prop(1)) shot("awardDetail");
        EXPECT_TRUE(shows(text)) << text;
        tap("關閉");
        wait(200ms);
        // The detail has to be gone before the next round, or its close button would satisfy the
        // check for an award whose own detail never opened.
        EXPECT_FALSE(shows("關閉"));
        icon->remove();
    }
}

TEST_F(AwardWidgets, ADisabledIconClicksAndPassesTheTapOn) {
    root.add(newSensor(screen::size), screen::center)->onTap(tell("row"));
    // The sensor is added first and so lies under the icon. Disabled, the icon lets the tap
    // through to it but still plays the click, once.
    root.add(gUI::createIconWithNum(silver), screen::center)->isEnabled = false;
    tap(screen::center);
    EXPECT_EQ(told(), "row");
    EXPECT_EQ(timesPlayed("button"), 1);
}

TEST_F(AwardWidgets, AwardsRiseInTurn) {
    const auto slow =
        root.add(gUI::createAwardFullEffect({silver, silver.withAmount(-50), silver.withAmount(50)}, tell("slow")));
    // Three awards take 2400 ms in all: nothing is reported at 2390, and the listener has run 10
    // ms later. The sound has then played once per award, the negative one included.
    wait(2390ms);
    EXPECT_EQ(told(), "");
    wait(10ms);
    EXPECT_EQ(told(), "slow");
    EXPECT_THAT(captions(), testing::ElementsAre("+50"));
    EXPECT_EQ(timesPlayed("get1"), 3);

    const auto fast = root.add(gUI::createAwardFullEffectFast({silver, silver}, tell("fast")));
    // An effect removed before it ends must not call its listener, so "removed" appears in neither
    // of the reads below.
    root.add(gUI::createAwardFullEffect({silver}, tell("removed")))->remove();
    // With no awards there is nothing to raise and the effect is not even added to root, yet its
    // listener must still run, or a caller waiting for it would hang.
    gUI::createAwardFullEffect({}, tell("empty"));
    wait(1290ms);
    EXPECT_EQ(told(), "empty");
    wait(10ms);
    EXPECT_EQ(told(), "fast");
    // The fast effect takes itself off the screen when done, after 1300 ms for two awards, whereas
    // the slow one is still there long after its listener ran.
    EXPECT_FALSE(isExist(fast));
    EXPECT_TRUE(isExist(slow));
}

TEST_F(AwardWidgets, AClaimStampsThenRaisesItsAwardsAndFreesTheScreenAfterItsHold) {
    root.add(newSensor(screen::size), screen::center)->onTap(tell("tap"));
    const auto panel = root.add(newGroup(), {100, 100});
    const auto stamp = panel->add(gUI::newClaimStamp(), {50, 50});
    stamp->stampWithAwards({silver}, {.hold = 1000ms, .onLanded = tell("landed"), .done = tell("free")});
    wait(400ms);
    EXPECT_EQ(told(), "landed");
    EXPECT_TRUE(shows("+250000"));
    // A tap while the screen is held reaches nothing then, and is made once the screen is free.
    tap({10, 10});
    EXPECT_EQ(told(), "");
    wait(1000ms);
    // The hold of 1000 ms counts from the landing at about 400 ms. When it ends, done runs first
    // and only then is the held tap delivered, hence the order of the two words.
    EXPECT_EQ(told(), "free tap");
    tap({10, 10});
    EXPECT_EQ(told(), "tap");
    // The awards stand above the panel, not in it, so that no list clips them.
    EXPECT_EQ(panel->children().size(), 1U);
}

TEST_F(AwardWidgets, AStampAtTheScreensEdgeRaisesItsAwardsWholeOnTheScreen) {
    // A stamp 20 from either edge leaves too little room for an award centred on it, so the award
    // has to be shifted inwards.
    for (const double x : {20.0, screen::width - 20}) {
        const auto stamp = root.add(gUI::newClaimStamp(), {x, 600});
        stamp->stampWithAwards({silver}, {});
        wait(400ms);
        // The award is recognised by place: a child of root whose top is between 200 and 600, thus
        // above the stamp's centre, and which is not the stamp itself.
        const auto rising = std::ranges::find_if(root.children(), [](const Ref<Node>& child) {
            return child->contentBounds().top < 600 && child->contentBounds().top > 200 && !child.as<gUI::ClaimStamp>();
        });
        ASSERT_NE(rising, root.children().end()) << x;
        const Bounds at = (*rising)->contentBounds();
        EXPECT_GE(at.left, 0) << x;
        EXPECT_LE(at.right, screen::width) << x;
        // Clearing root keeps the first round's award from being found in the second.
        root.clear();
    }
}

TEST_F(AwardWidgets, AGridMakesUpItsLastRowWithEmptyFramesAndGlowsUntilPutOut) {
    const Awards seven(7, silver);
    const struct {
        // Rows are the count divided by perRow, rounded up, and frames fill each row: 7 awards at
        // 4 a row need 2 rows and 8 frames. No awards means no row and no frame.
        int count, perRow, rows, frames;
    } cases[] = {{7, 5, 2, 10}, {5, 5, 1, 5}, {7, 4, 2, 8}, {0, 5, 0, 0}, {1, 4, 1, 4}};
    for (const auto& each : cases) {
        const auto grid = root.add(gUI::createAwardGrid(Awards(seven.begin(), seven.begin() + each.count),
                                                        {.perRow = each.perRow, .pitch = {130, 133}}));
        // While the grid glows it has one extra child per award, so 7 awards in 10 frames make 17
        // children. Putting out the lights leaves the 10 frames.
        EXPECT_EQ(std::tuple(grid->rows(), grid->height(), grid->numChildren()),
                  std::tuple(each.rows, each.rows * 133.0, each.frames + each.count))
            << each.count << " in rows of " << each.perRow;
        grid->putOutLights();
        EXPECT_EQ(grid->numChildren(), each.frames);
        grid->remove();
    }
    const auto dark = root.add(gUI::createAwardGrid(seven, {.glow = false}));
    EXPECT_EQ(dark->numChildren(), 10);
    // The first row is centred on the origin.
    EXPECT_EQ(dark->children()[0]->x, -260);
}

TEST_F(AwardWidgets, TheItemFrameAsksInOneSentence) {
    // The frame puts itself on the screen, so it is not added to root here. Without a num it asks
    // for one piece, as the x1 below shows.
    const auto frame =
        gUI::createItemFrame({.prop = 1, .text1 = "是否消耗", .text2 = "恢復精力", .okListener = tell("ok")});
    wait(200ms);
    shot("itemFrame");
    EXPECT_TRUE(shows("精力丹x1"));
    tap("確定");
    EXPECT_FALSE(isExist(frame));

    gUI::createItemFrame({.format = silver, .num = 300, .text1 = "是否消耗", .cancelListener = tell("cancel")});
    wait(200ms);
    shot("itemFrameSilver");
    tap("取消");
    EXPECT_EQ(told(), "ok cancel");
}

TEST_F(AwardWidgets, TheCountDialogHandsOverTheChosenCount) {
    const auto dialog = root.add(
        make<gUI::CountDialog>({.propID = 1, .maximum = 8, .onUse = {*this, [&](int count) { note(count); }}}));
    wait(200ms);
    // The drag along the slider ends where 5 of the 8 pieces are chosen; the same 5 must reach
    // onUse as the dialog closes.
    drag({210, 752}, {400, 752});
    shot("countDialog");
    EXPECT_TRUE(shows("5"));
    tap("使用");
    EXPECT_EQ(told(), "5");
    EXPECT_FALSE(isExist(dialog));
}

TEST_F(AwardWidgets, AnExchangeCellShowsItsDiscountAndLosesItsBadgeOnceBought) {
    const auto cell =
        root.add(make<gUI::ExchangeCell>(
                     {.item = AwardTuple::prop(1, 2), .price = "10.5", .discount = 7, .onExchange = tell("exchange")}),
                 {200, 300});
    const auto counted = root.add(
        make<gUI::ExchangeCell>({.item = AwardTuple::prop(1), .price = "80", .priceUnit = "", .badgeCount = 3}),
        {420, 300});
    shot("exchangeCells");
    // The price stands clear of the button's frame, which would cut the feet of its characters.
    Ref<Text> price;
    Ref<Node> button;
    // A std::function rather than a plain lambda, because it has to call itself to search nested
    // groups.
    const std::function<void(const Group&)> look = [&](const Group& group) {
        for (const Ref<Node>& child : group.children()) {
            if (const auto text = child.as<Text>(); text && text->text() == "10.5積分") price = text;
            if (child.as<gUI::CommonButton>()) button = child;
            if (const auto inner = child.as<Group>()) look(*inner);
        }
    };
    look(*cell);
    ASSERT_TRUE(price && button);
    constexpr double frameEdge = 3;
    // The lower edge is reckoned as the text's centre plus half of 22, plus the 3 of the frame:
    // the centre must lie at least 14 above the button's top.
    EXPECT_LE(price->contentBounds().centre().y + 22.0 / 2 + frameEdge, button->contentBounds().top);
    EXPECT_TRUE(shows("精力丹"));
    EXPECT_TRUE(shows("10.5積分"));
    EXPECT_TRUE(shows("80"));
    EXPECT_TRUE(shows("1"));
    EXPECT_TRUE(shows("3"));
    tap(Point(200, 404));
    EXPECT_EQ(told(), "exchange");

    cell->setBought();
    // The "1" was the badge of the first cell, which was given no badgeCount. It vanishes with the
    // purchase, while the "3" of the other cell must stay.
    EXPECT_FALSE(shows("1"));
    EXPECT_TRUE(shows("3"));
    shot("exchangeCellBought");

    EXPECT_EQ(gUI::discountBadgePath(8), "assets/image/other/8zhe.png");
    EXPECT_EQ(gUI::discountBadgePath(10), "");
    EXPECT_EQ(gUI::discountBadgePath(0), "");
}

}  // namespace
}  // namespace tavorin
