#pragma once

#include <string>

#include "engine/core/owner.h"

/// Keeps the stored configuration records in step with the server's.
namespace tavorin::configSync {

/// Fetches what is missing or changed until the stored versions give the digest `ver_a`, builds `serverData`'s tables
/// and runs `done`; all within this call when they already do. `onFailure` is that of a request.
void checkConfigTotalVer(const std::string& ver_a, Action done, Action onFailure = {});

/// The digest of the stored versions.
std::string getCurtTotalVersion();

}  // namespace tavorin::configSync
