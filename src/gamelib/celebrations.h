#pragma once

#include "engine/display/group.h"

/// The overlays that celebrate what the server has granted. Each shows itself on top of the display and outlasts a
/// change of scene, unless the caller adds the returned group to its own.
namespace tavorin::gUI {

enum class HaloType {
    // The halo of one servant: of type 7, of type 6, and servant 39.
    heroine = 1,
    villain = 2,
    westerner = 3,
    // The bonus of an honour group, whose level is the number of its members that the player has.
    heroineSet = 4,
    villainSet = 5,
};

/// A halo has risen to that level. A touch closes it, from one second on.
Ref<Group> upgradeHalo(HaloType haloType, int level, int servantID);

struct RecruitingEffectOptions {
    int servantID = 0;
    bool showTitle = false;
    Action onComplete;
};

/// A new servant with the books that come along. A tap closes it.
Ref<Group> showRecruitingEffect(const RecruitingEffectOptions& options);

struct WelcomeOptions {
    bool showTitle = false;
    Action done;
};

/// Welcomes the servants of `unLockServantList`, and empties it. With nobody to welcome it gives nothing, and `done`
/// does not run.
Ref<Group> showUnLockServant(const WelcomeOptions& options = {});

/// The rows of the table `miracle`.
enum class Miracle { producing = 1, college, servants, children, worship, wives };

/// A banner that takes no touches and goes by itself.
Ref<Group> miracle(Miracle miracleID);
/// How many times over a miracle plays the effect of a gain: from 1 to 100.
int miracleRepeats(Miracle miracleID);

/// A wife joins the household. A tap closes it and runs `done`; for an unknown wife that runs at once.
void marryAnimations(int wifeID, Action done = {});

/// The privileges of the new VIP level. A tap closes it.
Ref<Group> VIPUp(int oldLV, int newLV);

}  // namespace tavorin::gUI
