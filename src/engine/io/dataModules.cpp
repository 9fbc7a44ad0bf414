/*
 * Reads JSON modules from the resources folder on demand and keeps them by name. A null entry
 * stands for a module that `get` failed to load: `get` returns it without reading again, while
 * `find` takes it as unknown and tries once more.
 */
#include "engine/io/dataModules.h"

#include "engine/core/log.h"
#include "engine/io/folders.h"

namespace tavorin {

const Json& DataModules::get(std::string_view name) {
    if (const auto known = modules_.find(name); known != modules_.end()) return known->second;
    if (const Json* read = load(name)) return *read;
    return modules_.emplace(name, Json()).first->second;
}

const Json* DataModules::find(std::string_view name) {
    const auto known = modules_.find(name);
    if (known != modules_.end() && !known->second.isNull()) return &known->second;
    return load(name);
}

const Json* DataModules::load(std::string_view name) {
    const auto text = files::isContainedName(name) ? files::read(folders().resources / name) : std::nullopt;
    auto content = text ? Json::parse(*text) : std::nullopt;
    if (!content) {
        logs::warning(fmt::format("the data module {} is {}", name, text ? "not JSON" : "missing"));
        return nullptr;
    }
    // Overwrites the null that an earlier failed `get` may have left.
    return &modules_.insert_or_assign(std::string(name), std::move(*content)).first->second;
}

bool DataModules::contains(std::string_view name) const {
    // A module not read yet counts as present by its file alone, which is not parsed here.
    if (const auto known = modules_.find(name); known != modules_.end()) return !known->second.isNull();
    return files::isContainedName(name) && files::exists(folders().resources / name);
}

void DataModules::replace(std::string name, Json content) {
    modules_.insert_or_assign(std::move(name), std::move(content));
}

}  // namespace tavorin
