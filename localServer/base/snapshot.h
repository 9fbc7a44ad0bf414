#pragma once

#include <functional>

#include "frame/feature.h"

namespace tavorin::server {

/// The office level that opens the visits.
constexpr int visitOfficeLV = 3;

/// The whole role, as the replies of registration and login carry it.
Json roleSnapshot(Call& call);

struct SnapshotWriter {
    std::function<void(Call&, Json& snapshot)> write;
};

/// A feature's own fields of the snapshot, written over the defaults:
///
///     const SnapshotPart unread({[](Call& call, Json& snapshot) { snapshot.edit("base").set(15, count(call)); }});
using SnapshotPart = Registered<SnapshotWriter>;

/// The feature switches of a new role, by name.
Json defaultSwitches();

}  // namespace tavorin::server
