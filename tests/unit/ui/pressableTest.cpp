/*
 * Plays touches and keys against buttons, check boxes, scroll views, sliders and input fields, and
 * checks who gets the touch and what is reported. Callbacks write words to a log through tell and
 * note, and told() returns the log as one string. Most of the rules concern a touch changing
 * hands: a press belongs to the widget until the finger has moved far enough, then to the view
 * around it. Flings, timed scrolls and editing go on as wait moves time.
 */
#include "support/widgetTest.h"

namespace tavorin {
namespace {

class Pressables : public WidgetTest {
protected:
    static Ref<Shape> square() { return newRect({100, 100}); }

    Ref<ui::Button> addButton(Group& parent) {
        // The square covers 150 to 250 both ways. Press and hover callbacks are not set here, so a
        // test that uses the button as it comes logs just its releases.
        return parent.add(ui::newButton({.image = square(), .over = square(), .onRelease = tell("release")}),
                          {200, 200});
    }
    Ref<ui::CheckBox> addCheckBox(Group& parent) {
        return parent.add(ui::newCheckBox({square(), square(), square()}), {200, 200});
    }
    /// Over the whole screen, with content 2627 wide.
    Ref<ui::CusScrollView> addPanorama() {
        // The content is placed by its top left corner, so position 0 shows its left end and
        // scrolling right makes the position negative.
        auto view =
            root.add(ui::newCusScrollView({.size = screen::size, .axes = ScrollAxes::horizontal}), screen::center);
        view->add(newRect({2627, 1334}), {0, 0}, anchor::topLeft);
        return view;
    }
};

TEST_F(Pressables, AButtonFollowsTheFingerAndFiresOnlyInside) {
    root.add(newSensor(screen::size), screen::center)->onTap(tell("beneath"));
    const auto button = addButton(root);
    button->onPress = tell("press");
    button->onHover = tell("in");
    button->outHover = tell("out");

    press({200, 200});
    EXPECT_TRUE(button->overImage().isVisible);
    move({300, 200});
    EXPECT_FALSE(button->overImage().isVisible);
    release({300, 200});
    // Leaving the button tells "out", and letting go outside tells it once more but no "release".
    // told() also empties the log, so the next check starts afresh.
    EXPECT_EQ(told(), "in press out out");

    press({200, 200});
    move({300, 200});
    // The finger comes back with the release itself, and the corner at 250, 250 still counts as
    // inside.
    release({250, 250});
    EXPECT_EQ(told(), "in press out in release");
    EXPECT_EQ(button->status(), ui::Status::normal);

    button->setEnabled(false);
    tap(*button);
    // A disabled button lets the tap through to the sensor, which was added first and lies
    // beneath. While enabled, it kept the touches to itself.
    EXPECT_EQ(told(), "beneath");
}

TEST_F(Pressables, AMaskLayerKeepsTouchesFromWhatLiesBeneathEvenUnseen) {
    // Alpha 0 draws nothing, yet the layer must still hold the tap back.
    for (const double alpha : {0.0, 0.5}) {
        const auto button = addButton(root);
        const auto layer = root.add(ui::newMaskLayer(alpha));
        tap(*button);
        EXPECT_EQ(told(), "") << alpha;
        layer->remove();
        button->remove();
    }
}

TEST_F(Pressables, BoundsTakeThePlaceOfThePictures) {
    // The bounds are relative to the button: its centre 200 plus 100, and 30 to each side, gives
    // 270 to 330. A tap on the visible square then hits nothing.
    addButton(root)->setBounds(Bounds::around({100, 0}, {60, 60}));
    tap({200, 200});
    EXPECT_EQ(told(), "");
    tap({300, 200});
    EXPECT_EQ(told(), "release");
}

TEST_F(Pressables, ACheckBoxTogglesBeforeItTells) {
    const auto box = addCheckBox(root);
    // Reads the state from within the callback, so "true" after the first tap proves that the box
    // toggled beforehand. The drag ends outside the box and changes nothing.
    box->onRelease = {*this, [&] { note(box->isChecked()); }};
    tap(*box);
    drag({200, 200}, {400, 200});
    tap(*box);
    EXPECT_EQ(told(), "true false");
}

TEST_F(Pressables, ADragOfMoreThanFivePointsBelongsToTheScrollView) {
    const auto view = addPanorama();
    const auto button = addButton(*view);
    // Exactly five points is still a tap.
    drag({200, 200}, {195, 200});
    EXPECT_EQ(told(), "release");

    press({200, 200});
    // The sixth point hands the touch to the view, which counts from there: 174 - 194 = -20, not
    // -26.
    move({194, 200});
    EXPECT_EQ(button->status(), ui::Status::normal);
    move({174, 200});
    // Resting for 50 ms before letting go keeps the view from flinging.
    wait(50ms);
    release({174, 200});
    EXPECT_EQ(told(), "");
    EXPECT_EQ(view->getContentPosition(), Point(-20, 0));
}

TEST_F(Pressables, ListsScrollFromACheckBoxAndFromADisabledButtonButNotFromADisabledCheckBox) {
    const auto list = root.add(newScrollView({.size = screen::size}), screen::center);
    list->setScrollSize({0, 5000});
    const auto box = addCheckBox(*list);
    drag({200, 200}, {200, 170});
    EXPECT_FALSE(box->isChecked());
    EXPECT_LT(list->getContentPosition().y, -20);

    list->clear();
    // The drag may have left the list rolling, which would shift it again after the position is
    // reset.
    list->stopFling();
    list->setViewPosition({0, 0});
    addButton(*list)->setEnabled(false);
    drag({200, 200}, {200, 170});
    // Nothing takes the press before the list does, so the whole 30 points count. The enabled box
    // above used up some of them before the hand-over.
    EXPECT_LE(list->getContentPosition().y, -30);

    list->clear();
    list->stopFling();
    list->setViewPosition({0, 0});
    addCheckBox(*list)->setEnabled(false);
    drag({200, 200}, {200, 170});
    // A disabled check box, unlike a disabled button, keeps the press, and the list stays where it
    // is.
    EXPECT_EQ(list->getContentPosition().y, 0);
}

TEST_F(Pressables, APanoramaStopsDeadAtItsEnds) {
    const auto view = addPanorama();
    drag({100, 600}, {700, 100});
    EXPECT_EQ(view->getContentPosition(), Point(0, 0));
    drag({700, 600}, {100, 100});
    wait(3s);
    // The right end is reached when 750 points are left to show: 750 - 2627 = -1877. The vertical
    // part of the drag is ignored.
    EXPECT_EQ(view->getContentPosition(), Point(-1877, 0));
}

TEST_F(Pressables, APanoramaFlingsAfterAFreshMoveOfMoreThanTenPoints) {
    const auto view = addPanorama();
    // Both limits are tested at their edge: a fling needs more than 10 points and a last move less
    // than 50 ms old.
    for (const auto& [distance, pause, flings] : {std::tuple{11, 49ms, true}, {11, 50ms, false}, {10, 0ms, false}}) {
        view->setViewPosition({0, 0});
        press({400, 600});
        move({400 - distance, 600});
        wait(pause);
        release({400 - distance, 600});
        wait(50ms);
        EXPECT_EQ(view->getContentPosition().x < -distance, flings) << distance << " after " << pause.count();
    }
}

TEST_F(Pressables, AFlingStartsAtTheAverageSpeedAndAPressStopsIt) {
    const auto view = addPanorama();
    // The fling carries this button to 500 - 319.72 = 180.28, so the press at 200 lands on it. A
    // press on a child must stop the view too.
    addButton(*view)->x = 500;
    drag({700, 600}, {400, 600}, 500ms);
    wait(20ms);
    // 300 points in 500 ms are 10 points per sixtieth of a second. The first step of the fling
    // covers that, and the second is slightly slower at 9.72.
    EXPECT_NEAR(view->getContentPosition().x, -300 - 10 - 9.72, 0.01);
    press({200, 200});
    wait(100ms);
    EXPECT_NEAR(view->getContentPosition().x, -319.72, 0.01);
}

TEST_F(Pressables, AHandOverAndReleaseInOneTickFlingsAtAFiniteSpeed) {
    const auto view = addPanorama();
    addButton(*view);
    press({200, 200});
    move({190, 200});
    move({180, 200});
    release({180, 200});
    // No time passes between press and release, so distance over time would have no finite value.
    // The drag gives 180 - 190 = -10 and the first fling step the other -20.
    wait(10ms);
    EXPECT_EQ(view->getContentPosition().x, -30);
}

TEST_F(Pressables, ScrollingToAPositionIsLinearAndUnclamped) {
    const auto view = addPanorama();
    // 200 lies beyond the left end, where a drag would stop at 0. Being a quarter of the way after
    // 100 ms means the trip takes 400 ms.
    view->scrollToPosition({.x = 200, .onComplete = tell("there")});
    wait(100ms);
    EXPECT_EQ(view->getContentPosition(), Point(50, 0));
    wait(1s);
    EXPECT_EQ(view->getContentPosition(), Point(200, 0));
    EXPECT_EQ(told(), "there");
}

TEST_F(Pressables, ASliderBarReportsItsCursorWithinTheTrack) {
    const auto bar = root.add(ui::newSliderBar({newRect({400, 20}),
                                                newRect({400, 16}),
                                                square(),
                                                square(),
                                                50,
                                                {*this, [&](double value) { note(value); }}}),
                              {375, 200});
    // The press is 10 right of the cursor's centre, and that offset is kept. At 485 the cursor
    // stands at 475, and on a track from 175 to 575 that is 300 / 400, or 75.
    press({385, 200});
    for (const int x : {485, 700, 0}) move({x, 200});
    release({0, 200});
    EXPECT_EQ(told(), "75 100 0");
    bar->setValue(100);
    bar->setScrollWidth(200);
    // The cursor is placed from the middle of the bar, so full value is half the new width.
    EXPECT_EQ(bar->cursor().x, 100);
}

TEST_F(Pressables, AnInputFieldOpensOnATapAndMasksEachByte) {
    const auto field =
        root.add(ui::newInputField({.width = 300, .height = 50, .holder = "密碼", .isSecure = true}), {200, 200});
    drag({200, 200}, {200, 400});
    wait(10ms);
    EXPECT_TRUE(shows("密碼"));

    tap(*field);
    wait(10ms);
    keyboard().type("大人");
    EXPECT_EQ(field->text(), "大人");
    keyboard().press(Key::enter);
    EXPECT_FALSE(field->isEditing());
    // Each of the two characters takes three bytes in UTF-8, hence six stars. text() still gives
    // what was typed.
    EXPECT_THAT(captions(), testing::ElementsAre("******"));
}

TEST_F(Pressables, AnInputFieldsListenerHearsEachEditBeforeTheTextTakesIt) {
    std::vector<std::string> heard;
    // Declared before it is filled, because the listener captures it by reference and reads it
    // when editing starts.
    Ref<ui::InputField> field;
    field = root.add(
        ui::newInputField(
            {.width = 300,
             .height = 50,
             .text = "甲",
             .inputListener = {root, [&](EditPhase) { heard.push_back(field->text() + ">" + field->editedText()); }}}),
        {200, 200});
    tap(*field);
    wait(10ms);
    keyboard().type("乙");
    keyboard().press(Key::backspace);
    keyboard().press(Key::enter);
    // Each entry shows the old text, then the edited one. The entry for the backspace already has
    // the typed character on its left, so the text took it right after the listener ran.
    EXPECT_THAT(heard, testing::ElementsAre("甲>甲", "甲>甲乙", "甲乙>甲", "甲>甲"));
    EXPECT_EQ(field->text(), "甲");
}

TEST_F(Pressables, AnInputFieldTakesNoMoreCharactersThanItsLimit) {
    const auto field = root.add(ui::newInputField({.width = 300, .height = 50, .maxLetters = 8}), {200, 200});
    tap(*field);
    wait(10ms);
    keyboard().type("一二三四五六七");
    keyboard().type("八九十ab");
    // The limit counts characters, not bytes. One of the five new ones still fits and the rest are
    // dropped; the backspace then makes room for the z.
    EXPECT_EQ(field->editedText(), "一二三四五六七八");
    keyboard().press(Key::backspace);
    keyboard().type("z");
    keyboard().press(Key::enter);
    EXPECT_EQ(field->text(), "一二三四五六七z");
}

}  // namespace
}  // namespace tavorin
