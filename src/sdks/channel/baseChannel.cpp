/*
 * Holds the exit steps that channels share: a question that runs the action on confirmation, and a
 * release of the SDK, where the bridge has one, before quitting.
 */
#include "sdks/channel/baseChannel.h"

#include "engine/system/device.h"
#include "sdks/sdk.h"
#include "sdks/sdkView.h"

namespace tavorin {

void BaseChannel::askToExit(Action onConfirm) {
    sdkView().showAlert(
        {.title = "提示", .message = "確定退出游戲嗎?", .buttons = {{"確定", std::move(onConfirm)}, {"取消"}}});
}

void BaseChannel::releaseAndExit() {
    if (nativeBridge().sdkRelease) nativeBridge().sdkRelease();
    device().requestExit();
}

}  // namespace tavorin
