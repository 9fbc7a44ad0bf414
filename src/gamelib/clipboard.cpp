/*
 * Puts a text on the device's clipboard, or on a simulator shows a toast and copies nothing.
 */
#include "gamelib/clipboard.h"

#include "engine/system/device.h"
#include "gamelib/gUI/toast.h"

namespace tavorin::gFunc {

void copyToClipboard(const std::string& text) {
    if (device().isSimulator()) {
        gUI::toast("用模擬器時無法復制");
    } else {
        device().setClipboard(text);
    }
}

}  // namespace tavorin::gFunc
