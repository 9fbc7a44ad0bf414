/*
 * Merges a patch into a call's role and area, or queues it in the shared data, from where
 * applyWaitingPatches applies the queue in order and then drops it.
 */
#include "frame/rolePatch.h"

namespace tavorin::server {
namespace {

constexpr std::string_view waitingPatches = "patchesForNextRole";

}  // namespace

void applyRolePatch(Call& call, Json patch) {
    // Taken out first, so that it does not end up in the role.
    const Json areaPatch = patch["area"];
    patch.erase("area");
    call.role.merge(patch);
    if (areaPatch.isObject()) call.area.merge(areaPatch);
}

void keepForNextRole(Json& shared, Json patch) {
    shared.edit(waitingPatches).push(std::move(patch));
}

void applyWaitingPatches(Call& call) {
    for (const Json& patch : call.shared.list(waitingPatches)) applyRolePatch(call, patch);
    call.shared.erase(waitingPatches);
}

}  // namespace tavorin::server
