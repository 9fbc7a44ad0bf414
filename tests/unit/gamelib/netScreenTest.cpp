/*
 * Checks how the network layer and the channel layer stack their dialogs and loading overlays.
 * Both screens live beside each other in one fixture, and buttons report through a shared string,
 * so a test sees which dialog answered a tap. In each layer a newer message replaces the older
 * one.
 */
#include "gamelib/netScreen.h"

#include <gmock/gmock.h>

#include "gamelib/gMusic.h"
#include "gamelib/gUI/textDialog.h"
#include "sdks/sdkScreen.h"
#include "support/engineTest.h"

namespace tavorin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct LinkScreens : EngineTest, Owner {
    // Appends instead of assigning, so an action that ran twice would show as "newnew".
    Action press(const std::string& what) {
        return {*this, [this, what] { pressed += what; }};
    }

    std::string pressed;
    Music music;
    NetScreen netScreen;
    SdkScreen sdkScreen;
};

TEST_F(LinkScreens, TheNewestFailureShowsAboveOtherDialogsAndBelowTheOverlay) {
    gUI::showTextOption({.texts = {"是否購買？"}, .okListener = press("buy")});
    netScreen.showFailure("網絡連接失敗!", press("old"));
    netScreen.showFailure("銀兩不足#請稍後再試", press("new"));
    netScreen.showLoading();
    wait(800ms);
    shot("net-failure");
    EXPECT_THAT(captions(), AllOf(IsSupersetOf({"銀兩不足", "請稍後再試"}), Not(Contains("網絡連接失敗!"))));

    // The loading overlay takes this tap; the same tap works once the overlay is gone.
    tap("確定");
    wait(100ms);
    EXPECT_EQ(pressed, "");
    netScreen.hideLoading();
    tap("確定");
    wait(100ms);
    EXPECT_EQ(pressed, "new");
}

TEST_F(LinkScreens, TheChannelLayerHasOneSpinnerAndOneAlert) {
    for (const char* which : {"old", "new"}) {
        sdkScreen.showAlert(
            {.title = "提示", .message = "確定退出游戲嗎?", .buttons = {{"確定", press(which)}, {"取消"}}});
    }
    wait(300ms);
    shot("sdk-alert");
    sdkScreen.showLoading();
    sdkScreen.showLoading();
    // Two shows are undone by one hide: the spinner is not counted, or it would still cover the
    // alert.
    sdkScreen.hideLoading();
    tap("確定");
    wait(100ms);
    EXPECT_EQ(pressed, "new");
    EXPECT_THAT(captions(), Not(Contains("提示")));
}

}  // namespace
}  // namespace tavorin
