#pragma once

#include "data/storageData.h"
#include "engine/core/owner.h"

/// The login of the game's own accounts.
namespace tavorin::sdkui {

enum class Mode { registration = 1, login = 2 };

/// Logs the stored account in silently when `isAuto` and its password is known; otherwise opens the account box.
/// Only on the login scene, and never a second box.
void showView(bool isAuto);

/// Sends the request and, on success, remembers the account and reports the login. `onRefusal` follows the dialog of a
/// failure.
void signIn(Mode mode, const StoredAccount& account, Action onSuccess, Action onRefusal = {});

}  // namespace tavorin::sdkui
