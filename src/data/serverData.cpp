#include "data/serverData.h"

#include "data/tableSchema.h"
#include "engine/core/log.h"

namespace tavorin {

void ServerData::loadAllConfig(const Json& areaStore, const Json& commonStore) {
    configRecords_.clear();
    parsed_.clear();
    for (const auto& [id, schema] : tableEntries()) {
        const Json& store = areaStore.has(id) ? areaStore : commonStore;
        if (store.has(id)) configRecords_[schema.name] = store[id];
    }
}

void ServerData::logMissingRow(std::string_view tableName, int key) {
    logs::debug(fmt::format("the table {} has no row {}", tableName, key));
}

Json ServerData::records(std::string_view tableName) const {
    if (!findTableByName(tableName)) throw std::logic_error(fmt::format("no rule table is named {}", tableName));
    const auto found = configRecords_.find(tableName);
    return found == configRecords_.end() ? Json() : mapConfig(found->second);
}

}  // namespace tavorin
