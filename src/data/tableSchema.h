#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace tavorin {

/// The form of a rule table, or of one of its columns. The client and the local server share it.
struct TableSchema {
    TableSchema(const char* name, std::vector<TableSchema> fields = {}, int indexBy = 0)
        : name(name), fields(std::move(fields)), indexBy(indexBy) {}

    std::string_view name;
    /// The columns in row order. A column that has columns of its own holds a list of sub-rows.
    std::vector<TableSchema> fields;
    /// The position, from 1, of the column whose value keys the table; 0 for a plain list.
    int indexBy;
};

/// A rule table's id on the wire and in the local store, with its form.
struct TableEntry {
    std::string_view id;
    TableSchema schema;
};

/// Every rule table, by ascending id.
std::span<const TableEntry> tableEntries();
const TableEntry* findTableById(std::string_view id);
const TableEntry* findTableByName(std::string_view name);

/// Positional rows as a table: a list of records with named columns or, with `indexBy`, an object of them by key.
/// A schema without columns leaves each row as it came.
Json mapKeyValue(const TableSchema& schema, const Json& rows);

/// The table of a configuration record [id, version, rows]; an empty list for an unknown id.
Json mapConfig(const Json& record);

/// The way back, for whoever serves a table: a list of records with named columns as positional rows.
/// A column that a record lacks is 0, or an empty list when it is nested.
Json positionalRows(const TableSchema& schema, const Json& records);

}  // namespace tavorin
