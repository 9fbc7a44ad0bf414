#pragma once

#include "drive/player.h"

/// What the driver does without a script.
namespace tavorin::drive {

/// Opens every registered scene for the veteran and saves a screenshot of each.
void tour(Player& player);

struct MonkeyOptions {
    unsigned seed = 1;
    int steps = 1000;
    /// Also loses, delays and damages replies.
    bool garble = false;
};

/// Taps, drags and types at random. A failure lists the steps that led to it.
void monkey(Player& player, const MonkeyOptions& options);

/// Whether a role has logged in and the client is in the game, where a fresh login can be compared.
bool canLogInAgain(Player& player);
/// Restarts the client and logs in again. Fails outside the game, and unless the resources, props and servants are
/// what the client held before.
void compareWithFreshLogin(Player& player);

}  // namespace tavorin::drive
