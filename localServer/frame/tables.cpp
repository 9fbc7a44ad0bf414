#include "frame/tables.h"

#include <fmt/format.h>

#include <atomic>

#include "data/tableSchema.h"
#include "engine/crypto/crypto.h"

namespace tavorin::server {
namespace {

constexpr std::size_t versionLength = 8;

// The client has the first rows of the map built in. It never replaces them in its common store and leaves their id out
// of the digest, so the whole map is sent as an area record. That alone would never start a sync, neither in a new area
// nor after a change: the other area record does, and its version covers the map's.
constexpr std::string_view mapId = "9006";
constexpr std::string_view areaRecipesId = "9061";

Tables::Scope scopeOf(std::string_view id) {
    return id == mapId || id == areaRecipesId ? Tables::Scope::area : Tables::Scope::common;
}

const TableEntry& entryOf(std::string_view name) {
    const TableEntry* entry = findTableByName(name);
    if (!entry) throw std::logic_error(fmt::format("the schema has no table \"{}\"", name));
    return *entry;
}

std::string versionOf(std::string_view content) {
    return crypto::md5Hex(content).substr(0, versionLength);
}

/// A row given by position or by name, as a record with named columns all the way down.
Json toRecord(const TableSchema& schema, const Json& row) {
    if (schema.fields.empty()) return row;
    Json record = row.isObject() ? row : Json::object();
    for (int position = 1; const TableSchema& column : schema.fields) {
        const Json& value = row.isObject() ? row[column.name] : row[position++];
        if (value.isNull()) continue;
        record.set(column.name, value);
        if (column.fields.empty()) continue;
        for (Json& subRow : record.edit(column.name).editElements()) subRow = toRecord(column, subRow);
    }
    return record;
}

/// A key that matches by its text, as `findRow` matches it.
bool isKey(const Json& value) {
    return value.isNumber() || value.isText();
}

}  // namespace

Tables::Tables(const TableSetup& setup, const Json& replacements) {
    static std::atomic<std::uint64_t> builds = 0;
    build_ = ++builds;
    const auto addRows = [this](std::string_view name, const Json& rows) {
        const TableEntry& entry = entryOf(name);
        for (const Json& row : rows.elements()) tables_[entry.id].records.push(toRecord(entry.schema, row));
    };
    for (const FeatureParts* feature : Feature::all()) {
        for (const auto& [name, rows] : feature->tables) {
            if (!replacements.has(name)) addRows(name, rows(setup));
        }
    }
    for (const auto& [name, rows] : replacements.members()) addRows(name, rows);

    for (const TableEntry& entry : tableEntries()) {
        // The columns count too: a client must fetch a table again when only their order has changed.
        Table& table = tables_[entry.id];
        table.version = versionOf(positionalRows(entry.schema, table.records).dump());
    }
    std::string& version = tables_[areaRecipesId].version;
    version = versionOf(version + tables_[mapId].version);

    for (const TableEntry& entry : tableEntries()) {
        Table& table = tables_[entry.id];
        if (!entry.schema.fields.empty()) table.keyField = Json::Field(entry.schema.fields.front().name);
        for (const Json& record : table.records.elements()) {
            if (isKey(record[table.keyField])) table.byKey.emplace(record[table.keyField].asText(), &record);
        }
    }
}

const Json* Tables::row(std::string_view name, const Json& key) const {
    const Table& table = tables_.at(entryOf(name).id);
    if (!isKey(key)) return findRow(table.records, table.keyField, key);
    const auto found = table.byKey.find(key.asText());
    return found == table.byKey.end() ? nullptr : found->second;
}

const Json& Tables::records(std::string_view name) const {
    return tables_.at(entryOf(name).id).records;
}

std::string Tables::digest() const {
    std::string versions;
    for (const auto& [id, table] : tables_) {
        if (id != mapId) versions += table.version;
    }
    return crypto::md5Hex(versions);
}

Json Tables::versions(Scope scope) const {
    Json pairs = Json::array();
    for (const auto& [id, table] : tables_) {
        if (scopeOf(id) == scope) pairs.push(Json::array({id, table.version}));
    }
    return pairs;
}

Json Tables::configRecords(Scope scope, const Json& ids) const {
    Json found = Json::array();
    for (const auto& [id, table] : tables_) {
        if (scopeOf(id) != scope || std::ranges::count(ids.elements(), Json(id)) == 0) continue;
        found.push(Json::array({id, table.version, positionalRows(findTableById(id)->schema, table.records)}));
    }
    return found;
}

}  // namespace tavorin::server
