#pragma once

#include "engine/display/skeleton.h"

namespace tavorin::gUI {

struct SkeletalRoleOptions {
    /// Its folder under "assets/bone/".
    std::string skeletonName;
    double x = 0;
    double y = 0;
    double scale = 1;
};

/// A skeletal figure that loops its animation "idle". One that cannot be loaded throws.
Ref<Skeleton> newSkeletalRole(const SkeletalRoleOptions& options);

}  // namespace tavorin::gUI
