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

}  // namespace tavorin::server
