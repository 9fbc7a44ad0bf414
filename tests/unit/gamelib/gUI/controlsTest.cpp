/*
 * Operates the small controls, such as switches, tabs, sliders, lists, stamps and shop rows,
 * through taps, drags and passing time, and checks the values they report. Listeners write into
 * one record which told() returns and empties, so each expected string is the exact sequence of
 * reports since the previous read; a missing or doubled report fails as surely as a wrong one.
 * Coordinates are chosen close to the borders where a control changes its answer, so moving a
 * control or resizing it means working out the points again.
 */
#include "engine/display/text.h"
#include "gamelib/eventShop/shopRow.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/countRow.h"
#include "gamelib/gUI/oneKey.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/stockLabel.h"
#include "gamelib/gUI/switch.h"
#include "gamelib/gUI/tabs.h"
#include "support/widgetTest.h"

namespace tavorin {
namespace {

class Controls : public WidgetTest {
protected:
    // Makes a listener that notes the value it is given. No argument tells the compiler what Value
    // is, so callers must name it, as in noting<bool>().
    template <class Value>
    Callback<void(Value)> noting() {
        return {*this, [this](Value value) { note(value); }};
    }
};

TEST_F(Controls, ASwitchFlipsOnATapAndSettlesAtTheNearerEnd) {
    const auto toggle = root.add(gUI::createSwitch({.listener = noting<bool>()}), {200, 200});
    tap(*toggle);
    wait(50ms);
    drag({170, 200}, {190, 200});
    // The switch stands at x 200, so a release at 190 is nearer the off end and one at 215 nearer
    // the on end. A drag that ends in the old state still reports, which gives the second "false".
    drag({170, 200}, {215, 200});
    EXPECT_EQ(told(), "false false true");
    // Setting the state from code moves the knob, the last child, but must not call the listener.
    toggle->setIsON(false);
    wait(50ms);
    EXPECT_LT(toggle->children().back()->x, 0);
    EXPECT_EQ(told(), "");
}

TEST_F(Controls, ATabBarKeepsOneTabChecked) {
    const auto bar = root.add(make<gUI::TabBar>({.listener = noting<int>()}));
    const auto first = bar->addTab("道具", {100, 100})->f<Text>("btnName");
    const auto label = bar->addTab("合成", {300, 100})->f<Text>("btnName");
    bar->check(1);
    // The first tab is already checked, so check(1) and this tap together give one report. A tap
    // on a checked tab must not report again.
    tap("道具");
    EXPECT_EQ(told(), "1");

    press({300, 100});
    EXPECT_EQ(label->color(), gColor::lightWhite);
    // Let go far below the tab, the press does not count: the colour returns and the tab stays
    // unchecked.
    release({300, 400});
    EXPECT_EQ(label->color(), gColor::color1);
    tap("合成");
    EXPECT_EQ(told(), "2");
    // A checked tab's caption sits at y 2, an unchecked one's at 6. Both are compared so that the
    // old tab is seen to be reset as well.
    EXPECT_EQ(label->y, 2);
    EXPECT_EQ(first->y, 6);
    tap("道具");
    EXPECT_EQ(label->y, 6);
    EXPECT_EQ(timesPlayed("button"), 2);
}

TEST_F(Controls, AMaskedBarShowsItsLeftPartWhateverItsAnchor) {
    // The black backdrop is what shows through where the bar is masked away, making the hidden
    // part dark.
    root.add(newRect(screen::size, gColor::black), screen::center);
    const auto centred = gUI::pakProgress(root.add(newRect({400, 20}), {300, 50}), 25);
    // Both bars span x 100 to 500, one placed by its centre at 300, the other by its left edge at
    // 100. A quarter of 400 ends at 200, so the pixels at 195 and 205 lie on either side of the
    // cut.
    gUI::pakProgress(root.add(newRect({400, 20}), {100, 100}, anchor::left), 25);
    const Bitmap image = screenshot();
    for (const int y : {50, 100}) {
        EXPECT_GT(image.at(195, y).r, 200);
        EXPECT_LT(image.at(205, y).r, 50);
    }
    // Values are kept within 0 to 100, and a NaN counts as 0 rather than passing through.
    for (const auto& [given, shown] : {std::pair{150.0, 100}, {-5, 0}, {std::nan(""), 0}}) {
        centred.setValue(given);
        EXPECT_EQ(centred.value(), shown);
    }
}

TEST_F(Controls, ACountRowRoundsAShareUp) {
    const auto row = root.add(make<gUI::CountRow>({.last = 10, .onChange = noting<int>()}), {375, 200});
    const auto knob = row->children().front()->asGroup()->find("knob");
    tap(*row->find("btnSub"));
    tap(*row->find("btnAdd"));
    // The track is 440 long and starts at -220. A count of 2 out of 10 puts the knob 2 / 10 * 440
    // = 88 along it.
    EXPECT_DOUBLE_EQ(knob->x, -220 + 88);
    press(knob->localToContent(knob->box()->centre()));
    // On screen the track runs from 155 to 595. At 380 the share is 225 / 440 * 10, about 5.1,
    // which rounds up to 6; 740 and 0 lie beyond the ends and give the limits 10 and 1.
    for (const int x : {380, 740, 0}) move({x, 200});
    EXPECT_EQ(told(), "1 2 6 10 1");
}

TEST_F(Controls, ACountRowReachesTheLastOfASeriesOnlyAtTheEnd) {
    root.add(make<gUI::CountRow>({.first = 3, .last = 7, .scale = gUI::CountScale::series, .onChange = noting<int>()}),
             {375, 200});
    // The series rounds down instead. The press at the left end keeps 3 and reports nothing;
    // halfway gives 3 + 2 = 5; at 594 the share is just under 4 steps, so 6; only 595 gives 7.
    press({155, 200});
    for (const int x : {375, 594, 595}) move({x, 200});
    EXPECT_EQ(told(), "5 6 7");
}

TEST_F(Controls, AListIsBuiltInBatchesUntilItIsRemoved) {
    int built = 0;
    const auto list = root.add(gUI::createRowView(
        {.width = 600, .height = 400, .rowHeight = 100, .rowNum = 30, .delayRow = 10, .createItemFunc = {*this, [&] {
                                                                                                             ++built;
                                                                                                         }}}));
    // The first delayRow rows are built at once, before any time passes. After 10 ms a second
    // batch makes 20 rows of 100, and the list is removed before the third, so the count must stay
    // at 20.
    EXPECT_EQ(built, 10);
    wait(10ms);
    EXPECT_EQ(list->contentSize().height, 2000);
    list->remove();
    wait(100ms);
    EXPECT_EQ(built, 20);
}

TEST_F(Controls, BothKindsOfListPutTheirRowsInTheSamePlaces) {
    // The caption of each report is the index handed to the function, which starts at 1: the last
    // of 30 rows reports "30".
    const auto addButton = [this](Group& row, int index) {
        row.add(gUI::createCommonButton({.text = "領取", .onRelease = tell(std::to_string(index))}), {40, -70});
    };
    for (const bool isTableView : {false, true}) {
        const auto list = gUI::createRowView({.width = 600,
                                              .height = 400,
                                              .rowHeight = 100,
                                              .rowNum = 30,
                                              .isTableView = isTableView,
                                              .createItemFunc = {*this, addButton}});
        root.add(list, {0, 0}, anchor::topLeft);
        // Placed by its top left corner at 0, the list has its second row between 100 and 200.
        // Both taps are inside that row near its edges, but only one reaches the button.
        tap({300, 102});
        tap({300, 198});
        // Far more than the 3000 of content, so the list must stop at its end. The last row then
        // fills 300 to 400 of the view, and the tap at 330 hits its button.
        list->setViewPosition({0, -9999});
        tap({300, 330});
        EXPECT_EQ(told(), "2 30") << isTableView;
        list->remove();
    }
}

TEST_F(Controls, AListWithoutRowsSaysSoInTheMiddleOfItsBox) {
    for (const bool isTableView : {false, true}) {
        for (const int rows : {0, 3}) {
            const auto list = root.add(gUI::createRowView({.width = 600,
                                                           .height = 400,
                                                           .rowHeight = 100,
                                                           .rowNum = rows,
                                                           .isTableView = isTableView,
                                                           .topPadding = 30,
                                                           .createItemFunc = {*this, [](Group&, int) {}},
                                                           .emptyText = "暫無"}),
                                       {300, 500});
            EXPECT_EQ(shows("暫無"), rows == 0) << isTableView;
            int texts = 0;
            for (const Ref<Node>& child : list->content().children()) {
                // Only direct children that are texts count; the rows are skipped. Counting makes
                // sure the note is there exactly once and not left among real rows.
                if (!dynamic_cast<const Text*>(child.get())) continue;
                ++texts;
                // Whatever the padding, it stands in the middle of what the player sees of the list.
                EXPECT_EQ(child->contentBounds().centre(), Point(300, 500)) << isTableView;
            }
            EXPECT_EQ(texts, rows == 0 ? 1 : 0) << isTableView;
            list->remove();
        }
    }
}

TEST_F(Controls, AStampHoldsTheScreenUntilItLandsOrIsRemoved) {
    root.add(newSensor(screen::size), screen::center)->onTap(tell("tap"));
    const auto stamp = root.add(gUI::newClaimStamp(), screen::center);
    stamp->stampOverScreen(tell("landed"));
    // Held back while the stamp comes down, a tap is made once it has landed.
    tap({10, 10});
    EXPECT_EQ(told(), "");
    wait(400ms);
    EXPECT_EQ(told(), "landed tap");
    tap({10, 10});
    EXPECT_TRUE(stamp->isVisible);
    stamp->stampOverScreen(tell("landed"));
    // Removed before landing, the stamp must never report "landed" and must give the screen back
    // at once. The tap that follows is therefore delivered like the one made before the stamping.
    stamp->remove();
    tap({10, 10});
    wait(400ms);
    EXPECT_EQ(told(), "tap tap");
}

TEST_F(Controls, AnEmptyStockCountsDownAndOffersTheRestoreButton) {
    GameClock gameTime;
    const GameTime due = timelib::getCurTime() + 2;
    const auto button = [](const char* text) { return gUI::createCommonButton({.text = text}); };
    // The order of the three buttons matters: the first is for a single go, the second for all at
    // once, the third for an empty stock.
    const auto buttons =
        root.add(make<gUI::OneKeyButtons>({button("尋訪"), button("一鍵"), button("恢復體力")}), {500, 200});
    const auto box = root.add(make<gUI::OneKeyBox>({.text = "全部", .listener = noting<bool>()}), {100, 200});
    // Made after the buttons and the box, because its refresh listener uses both.
    root.add(make<gUI::StockLabel>(
        {.prefix = "體力：",
         .read = {*this,
                  [&] {
                      // The comparison becomes the number of points: 0 until due, 1 from then on,
                      // out of 3.
                      return gUI::Stock{timelib::getCurTime() >= due, 3, due};
                  }},
         .onRefresh = {*this, [&](const gUI::Stock& stock) { buttons->choose(stock.points > 0, box->isChecked()); }}}));
    tap({100, 200});
    EXPECT_EQ(told(), "true");
    wait(1s);
    // One of the two seconds is left, so the label counts down and the restore button is chosen,
    // although the box is ticked. Once there is a point, the ticked box selects the second button.
    EXPECT_THAT(captions(), testing::ElementsAre("恢復體力", "全部", "體力：00:00:01"));
    wait(1s);
    EXPECT_THAT(captions(), testing::ElementsAre("一鍵", "全部", "體力：1/3"));
}

TEST_F(Controls, AShopRowWithNoneLeftShowsItsNoteInPlaceOfTheButtonUntilMoreAre) {
    const auto row = root.add(make<gUI::ShopRow>({.left = 0,
                                                  .isLimited = false,
                                                  .onBuy = tell("exchanged"),
                                                  .hasPrice = false,
                                                  .buttonText = "兌換",
                                                  .valueLines = {{"需要積分：", "110"}},
                                                  .usedUpNote = "兌換次數用完",
                                                  .buttonPlace = {220, 0}}),
                              {375, 300});
    EXPECT_TRUE(shows("兌換次數用完"));
    EXPECT_FALSE(shows("兌換"));
    // The button's place is 220 right of the row's centre at 375, so 595 is where it would be. A
    // tap there must buy nothing while none are left.
    tap({595, 300});
    EXPECT_EQ(told(), "");

    row->setLeft(2);
    EXPECT_FALSE(shows("兌換次數用完"));
    tap("兌換");
    EXPECT_EQ(told(), "exchanged");
}

TEST_F(Controls, ARedDotIsMadeOnceAndDoesNotShiftItsTarget) {
    const auto button = root.add(gUI::createCommonButton({.text = "任務"}), {200, 200}, anchor::topLeft);
    const Bounds before = button->btn->contentBounds();
    gUI::setRedDot(*button, true);
    gUI::setRedDot(*button, false);
    // The dot is hidden when switched off, not removed, so the child count stays at 3 and a later
    // switch finds the same node under the name "red".
    EXPECT_EQ(button->numChildren(), 3);
    EXPECT_FALSE(button->find("red")->isVisible);
    EXPECT_EQ(button->btn->contentBounds(), before);
}

}  // namespace
}  // namespace tavorin
