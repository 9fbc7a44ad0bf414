/*
 * Shows a dialog with a single OK button that leads to the new client, by a direct download or
 * through the browser. The way is chosen once, as the dialog opens, but the address is read only
 * on the tap. Where the download is direct, a link in the dialog still offers the browser.
 */
#include "app/forcedUpdate.h"

#include "data/runtimeData.h"
#include "engine/net/http.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/textDialog.h"
#include "sdks/sdk.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

void leaveForBrowser() {
    device().openUrl(sdk().getGameUpdataURL());
    device().requestExit();
}

// Any text that is not a web address is dropped without a message. Unlike the browser's way, this
// does not ask the client to exit.
void downloadDirectly() {
    if (const std::string url = sdk().getGameUpdataURL(); isWebAddress(url)) nativeBridge().download(url);
}

void addBrowserLink(Group& dialog) {
    const auto link = dialog.add(newText("其他下載", {.size = 24, .color = gColor::blue1}), {604, 743});
    dialog.add(newRect({link->width(), 2}, gColor::blue1), {link->x, link->bounds().bottom});
    link->onTap({dialog, leaveForBrowser});
}

}  // namespace

void showForcedUpdate() {
    // The route data may be null, so it is tested before its switch is read. `downloadDirectly`
    // calls the bridge's function untested and relies on this check.
    const bool isDirect =
        sdk().routeData() && sdk().routeData()->other.sdkDownload && nativeBridge().download && !runtimeData().isIOS();
    const auto dialog = gUI::showTextOption({.texts = {"游戲已有最新版,請前往下載"},
                                             .showType = gUI::ShowType::okOnly,
                                             .okText = isDirect ? "直接下載（推薦）" : "確定",
                                             .okBtnSize = 270,
                                             .okListener = {sdk(), isDirect ? downloadDirectly : leaveForBrowser}});
    if (isDirect) addBrowserLink(*dialog);
}

}  // namespace tavorin
