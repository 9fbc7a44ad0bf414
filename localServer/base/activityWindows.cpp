/*
 * Finds the windows of an activity family in `activeTime` and picks the one that is listed at the
 * time of the call.
 */
#include "base/activityWindows.h"

#include <algorithm>

namespace tavorin::server {

const Json& activityWindowsOf(const Call& call, int family) {
    // Static, since the caller receives a reference that must outlive this call.
    static const Json none;
    const Json* entry = findRow(call.table("activeTime"), "activeType", family);
    return entry ? (*entry)["activeDetail"] : none;
}

bool isListed(const Json& window, Time now) {
    // Both ends count: a window is still listed at the very moment of `iEnd`.
    return window.amount("aStart") <= now && now <= window.amount("iEnd");
}

const Json* listedWindow(const Call& call, int family, int smallType) {
    const Json::Array& windows = activityWindowsOf(call, family).elements();
    const auto found = std::ranges::find_if(windows, [&](const Json& window) {
        return window.integer("smallType") == smallType && isListed(window, call.now);
    });
    return found == windows.end() ? nullptr : &*found;
}

}  // namespace tavorin::server
