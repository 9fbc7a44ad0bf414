/*
 * Creates a skeletal figure in its place and runs it one second into "idle", so it first shows
 * mid-movement.
 */
#include "gamelib/gUI/skeletalRole.h"

namespace tavorin::gUI {

Ref<Skeleton> newSkeletalRole(const SkeletalRoleOptions& options) {
    auto figure = make<Skeleton>({.folder = "assets/bone/" + options.skeletonName, .scale = options.scale});
    figure->setPosition({options.x, options.y});
    figure->setAnimationByName("idle");
    figure->advance(1s);
    return figure;
}

}  // namespace tavorin::gUI
