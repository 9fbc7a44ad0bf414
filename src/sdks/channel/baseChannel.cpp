#include "sdks/channel/baseChannel.h"

#include "engine/system/device.h"
#include "sdks/sdk.h"
#include "sdks/sdkView.h"

namespace tavorin {

void BaseChannel::askToExit(Action onConfirm) {
    sdkView().showAlert({.title = "提示",
                         .text = "確定退出游戲嗎?",
                         .okCaption = "確定",
                         .cancelCaption = "取消",
                         .onOk = std::move(onConfirm)});
}

void BaseChannel::releaseAndExit() {
    if (nativeBridge().sdkRelease) nativeBridge().sdkRelease();
    device().requestExit();
}

}  // namespace tavorin
