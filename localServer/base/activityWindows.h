#pragma once

#include <functional>

#include "frame/feature.h"

namespace tavorin::server {

struct ActivityWindowParts {
    int family = 0;
    /// The family's windows, in list order, as rows of `activeDetail`.
    std::function<Json(const TableSetup&)> windows;
};

/// A feature's windows of one family of `activeTime`: `const ActivityWindows ours({.family = 9, .windows = ...})`.
using ActivityWindows = Registered<ActivityWindowParts>;

/// The family's list of windows, `activeDetail`; a null, with no rows, for a family that `activeTime` lacks.
const Json& activityWindowsOf(const Call& call, int family);
/// Listed or running: from `aStart` to the end of its claims, `iEnd`.
bool isListed(const Json& window, Time now);
/// The first of the family's windows of that `smallType` that is listed now, or null.
const Json* listedWindow(const Call& call, int family, int smallType);

}  // namespace tavorin::server
