#pragma once

#include "frame/feature.h"

namespace tavorin::server {

/// The rule table whose rows are in tables/<name>.json: `const Feature mail({.tables = {writtenTable("affairs")}})`.
/// A column that the schema does not name stays on the server.
FeatureParts::Table writtenTable(std::string_view name);
/// The same for rows that run from today for as many "days" as each says. The two columns get that window.
FeatureParts::Table datedTable(std::string_view name, const char* startColumn, const char* endColumn);

}  // namespace tavorin::server
