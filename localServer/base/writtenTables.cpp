/*
 * Supplies rule tables from JSON files in a folder found relative to the running executable. Each
 * table is a name paired with a builder, so a file is read when its builder runs, not when the
 * feature is declared.
 */
#include "base/writtenTables.h"

#include "engine/io/files.h"

namespace tavorin::server {
namespace {

Json readTable(std::string_view name) {
    // The build links the folder in beside bin/.
    const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tables";
    const Path file = folder / (std::string(name) + ".json");
    std::optional<Json> rows = Json::parse(files::read(file).value_or(""));
    if (!rows || !rows->isArray()) throw std::runtime_error(file.string() + " is missing or damaged");
    return std::move(*rows);
}

const Feature baseTables(
    {.tables = {writtenTable("books"), writtenTable("childIdentity"), writtenTable("findLuckGold"), writtenTable("map"),
                writtenTable("mapNPC"), writtenTable("miracle"), writtenTable("props"), writtenTable("servantChat"),
                writtenTable("servantHaloBase"), writtenTable("servantHonor"), writtenTable("servants"),
                writtenTable("specialty"), writtenTable("warehouseRuleList"), writtenTable("wife")}});

}  // namespace

FeatureParts::Table writtenTable(std::string_view name) {
    // The closure keeps a view and not a copy of the text, so the name must outlive the table, as
    // a string literal does.
    return {name, [name](const TableSetup&) { return readTable(name); }};
}

FeatureParts::Table datedTable(std::string_view name, const char* startColumn, const char* endColumn) {
    const auto build = [=](const TableSetup& setup) {
        Json rows = readTable(name);
        for (Json& row : rows.editElements()) {
            // Starting one unit before today puts today inside the window even under a strict
            // comparison. A row with 7 "days" ends at today plus seven times day.
            row.set(startColumn, setup.today - 1);
            row.set(endColumn, setup.today + row.amount("days") * day);
        }
        return rows;
    };
    return {name, build};
}

}  // namespace tavorin::server
