#pragma once

#include "frame/feature.h"

namespace tavorin::server {

/// The rule table whose rows are in tables/<name>.json: `const Feature mail({.tables = {writtenTable("affairs")}})`.
/// A column that the schema does not name stays on the server.
FeatureParts::Table writtenTable(std::string_view name);

}  // namespace tavorin::server
