/*
 * Opens the toasts, questions and boxes over a screen-wide backdrop and checks their sizes, how
 * they close and which touches they let through. The backdrop notes "screen" for each tap that
 * reaches it, so that word in told() means a dialog did not block the tap, and its absence means
 * it did. Dialogs opened with a show function place themselves on the screen, while the created
 * boxes have to be added to root.
 */
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/gUI/touchArea.h"
#include "gamelib/gUI/updateDownload.h"
#include "gamelib/gUI/warmHint.h"
#include "support/widgetTest.h"

namespace tavorin {
namespace {

class Dialogs : public WidgetTest {
protected:
    Dialogs() { root.add(newRect(screen::size, Color::of(0x8fb0a8)), screen::center)->onTap(tell("screen")); }

    // Relies on the panel being the last child of the dialog and a group. The reference owns
    // nothing: when the dialog is passed as a temporary, it is the screen that keeps the panel
    // alive.
    static Group& panelOf(const Ref<Group>& dialog) { return *dialog->children().back()->asGroup(); }
};

TEST_F(Dialogs, AToastFadesAwayAfterItsTimeAndBlocksNothing) {
    const auto toast = gUI::toast("道具不足");
    wait(1000ms);
    shot("toast");
    EXPECT_EQ(toast->alpha, 1);
    tap(screen::center);
    EXPECT_EQ(told(), "screen");
    // Fully opaque at 1000 ms and gone by 1100, so the fade has to fit into the last 100 ms.
    wait(100ms);
    EXPECT_FALSE(isExist(toast));
}

TEST_F(Dialogs, TheNewestQuestionClosesOnceAndBeforeItsListenerRuns) {
    gUI::showTextOption({.texts = {"先問"}, .cancelText = "算了", .cancelListener = tell("cancel")});
    gUI::showTextOption({.texts = {"後問"}, .okListener = {*this, [&] { note(shows("後問")); }}});
    wait(200ms);
    tap({10, 10});
    tap("確定");
    // The second tap comes before the listener has run. It must neither click nor answer again,
    // nor fall through to the older question.
    tap("確定");
    EXPECT_EQ(told(), "");
    wait(10ms);
    // The listener notes whether its own question still shows; "false" means the dialog was taken
    // away first.
    EXPECT_EQ(told(), "false");
    EXPECT_EQ(timesPlayed("button"), 1);

    tap("算了");
    wait(10ms);
    tap({10, 10});
    EXPECT_EQ(told(), "cancel screen");
}

TEST_F(Dialogs, ThePanelGrowsWithItsLines) {
    // Measured rather than written down, so the expected heights follow the font's real line
    // height.
    const double line = newText("一", {.size = 30})->height();
    const Group& three = panelOf(gUI::showTextOption({.texts = {"一", "二", "三"}, .showType = gUI::ShowType::okOnly}));
    EXPECT_NEAR(three.f<Node>("imgBg")->height(), 3 * line + 220, 1e-6);
    EXPECT_NEAR(three.f("gOk")->y, 3 * line + 135, 1e-6);
    EXPECT_EQ(three.f("gOk")->x, 0);
    EXPECT_FALSE(shows("取消"));
    EXPECT_EQ(panelOf(gUI::showTextOption({})).f<Node>("imgBg")->height(), 220);
    EXPECT_EQ(panelOf(gUI::showCusOption({.obj = newRect({100, 100})})).f("gOk")->y, 234);
}

TEST_F(Dialogs, ALongLineStaysOnThePanel) {
    const auto dialog = gUI::showMultiTextOption(
        {.texts = {"是否確定解散聯盟？",
                   {"聯盟解散後無法恢復，所有成員的貢獻與聯盟財富都將一併清空，請大人三思", {1, 0, 0}, 24, 30}}});
    wait(200ms);
    shot("textDialog");
    // The panel's width covers all its children, so it equals the background's only if no line
    // sticks out.
    EXPECT_EQ(panelOf(dialog).width(), panelOf(dialog).f<Node>("imgBg")->width());
}

TEST_F(Dialogs, TheUpdateBoxTurnsIntoAProgressBar) {
    const auto box = gUI::updateDownload({.len = 2, .listener = tell("download")});
    wait(200ms);
    shot("updateAsking");
    tap("確定");
    EXPECT_EQ(told(), "download");
    EXPECT_TRUE(shows("總文件數：1/2"));
    EXPECT_FALSE(shows("確定"));
    box->imgProgress.setValue(40);
    shot("updateLoading");
}

TEST_F(Dialogs, TheCommonBoxSizesAllItsLayers) {
    const auto box = root.add(gUI::createCommonBox(700, 500));
    // The layers differ from the given size by a fixed 15: 700 by 500 gives 715 by 515 here, and
    // 685 by 485 for the container.
    EXPECT_EQ(box->f<Node>("gBack/imgBlack")->size(), Size(715, 515));
    EXPECT_EQ(box->f<Node>("gBack/imgBg")->contentBounds(), Bounds::around(screen::center, {700, 500}));
    EXPECT_EQ(box->f<Node>("gBack/gContainer")->contentBounds(), Bounds::around(screen::center, {685, 485}));
    // A box of 700 centred at 375 ends at 725; the close button reaches 8 beyond it.
    EXPECT_EQ(box->btnClose->contentBounds().right, 725 + 8);
}

TEST_F(Dialogs, OnlyTheRedBoxClicksByItself) {
    const std::string title = "assets/image/title/title136.png";
    const auto red = root.add(gUI::createRedCommonBox({.titlePath = title, .btnClose = tell("red")}));
    shot("redBox");
    tap("關閉");
    red->remove();
    root.add(gUI::createAlphaBox({.width = 600, .height = 400, .titlePath = title, .closeFunc = tell("alpha")}));
    shot("alphaBox");
    tap("關閉");
    // The box still stands after its close listener ran. It swallows a tap on itself, but one in
    // the corner beside it goes through.
    tap(screen::center);
    tap({10, 10});
    EXPECT_EQ(told(), "red alpha screen");
    EXPECT_EQ(timesPlayed("button"), 1);
}

TEST_F(Dialogs, TheWarmHintClosesOnATouchBesideItsButton) {
    const std::vector<std::string> lines{"經營商產可以獲得銀兩", "處理政務可以獲得銀兩", "提升門客智力可以增加產量"};
    EXPECT_EQ(gUI::createWarmHint(lines, {})->size(), Size(749, 310));
    const auto hint = gUI::showWarmHint(lines);
    shot("warmHint");
    tap({10, 10});
    EXPECT_FALSE(isExist(hint));
    // The touch that closes the hint is used up by it and does not reach the backdrop.
    EXPECT_EQ(told(), "");
}

TEST_F(Dialogs, ATouchAreaLeavesOnlyItsHoleOpen) {
    root.add(gUI::createCanTouchArea(650, 940, 75, 180))->alpha = 0.01;
    // A hole of 75 by 180 around (650, 940) spans x 612.5 to 687.5 and y 850 to 1030. These points
    // are just outside each side and must be blocked, even at an alpha of 0.01.
    for (const Point beside : {Point(612, 940), {688, 940}, {650, 849}, {650, 1031}, {0, 0}}) tap(beside);
    EXPECT_EQ(told(), "");
    tap({613, 851});
    tap({687, 1029});
    EXPECT_EQ(told(), "screen screen");
}

}  // namespace
}  // namespace tavorin
