#pragma once

#include "engine/core/json.h"

namespace tavorin {

/// Gives `serverData` tables that are small enough to work results out by hand, with `changes` in the place of those
/// that it names. `changes` is JSON text: an object from table name to a list of records with named columns.
void loadSmallTables(std::string_view changes = "{}");

}  // namespace tavorin
