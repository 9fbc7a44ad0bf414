#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "data/table.h"
#include "engine/core/module.h"

namespace tavorin {

/// The rule tables of this login. A feature reads one through a row type of its own:
///
///     struct AchieveRow {
///         static constexpr std::string_view table = "achieve";  // Its columns stand in tableSchema.cpp.
///         static AchieveRow parse(const Json& record) { return {.name = record.text("name")}; }
///
///         std::string name;
///     };
///
///     if (const AchieveRow* row = serverData().table<AchieveRow>().find(id)) show(row->name);
///
/// The row types that several features share stand in data/tables/.
/// Rows last until the next login: whatever may outlive it keeps a copy or an id.
class ServerData : public Module<ServerData> {
public:
    /// Rebuilds every table from the two stores, each an object from id to record [id, version, rows].
    /// The area's record goes before the common one; a table without either is empty.
    void loadAllConfig(const Json& areaStore, const Json& commonStore);

    /// The table of a row type, parsed when it is first asked for.
    template <class T>
    const Table<T>& table() const {
        std::shared_ptr<const void>& parsed = parsed_[typeid(T)];
        if (!parsed) parsed = std::make_shared<const Table<T>>(records(T::table));
        return *static_cast<const Table<T>*>(parsed.get());
    }

    /// For a row that ought to exist: as `table<T>().find(key)`, and a missing one is logged.
    template <class T>
    const T* row(int key) const {
        const T* found = table<T>().find(key);
        if (!found) logMissingRow(T::table, key);
        return found;
    }

private:
    static void logMissingRow(std::string_view tableName, int key);
    Json records(std::string_view tableName) const;

    std::map<std::string_view, Json> configRecords_;  // By table name.
    mutable std::map<std::type_index, std::shared_ptr<const void>> parsed_;
};

inline ServerData& serverData() {
    return ServerData::instance();
}

}  // namespace tavorin
