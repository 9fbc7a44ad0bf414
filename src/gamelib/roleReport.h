#pragma once

#include "engine/core/module.h"

namespace tavorin {

/// The moments of a role's career that the distribution channel is told of.
enum class RoleReport {
    entered = 0,
    promoted = 1,
    tutorialDone = 2,
    created = 3,
    left = 4,
    prisonOpened = 5,
    yamenOpened = 6,
    allianceJoined = 7,
    chatSent = 8,
    milestonePromotion = 10,
};

/// The channel layer, as far as the game library reaches it.
class RoleReporter : public Module<RoleReporter> {
public:
    explicit RoleReporter(Callback<void(RoleReport)> submit) : submitExtraData(std::move(submit)) {}

    const Callback<void(RoleReport)> submitExtraData;
};

inline void submitExtraData(RoleReport type) {
    if (RoleReporter::exists()) RoleReporter::instance().submitExtraData(type);
}

}  // namespace tavorin
