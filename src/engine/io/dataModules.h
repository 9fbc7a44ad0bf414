#pragma once

#include "engine/core/json.h"
#include "engine/core/module.h"

namespace tavorin {

/// The JSON resources that a patch may replace: client tables, built-in rows, stories and sheet descriptors. A module's
/// name is its path among the resources.
class DataModules : public Module<DataModules> {
public:
    /// Parsed at first use and kept for the run. A missing or broken module gives null and one warning.
    const Json& get(std::string_view name);
    /// Like `get`, but a missing or broken module is not remembered: the next call looks for it again.
    const Json* find(std::string_view name);
    bool contains(std::string_view name) const;
    /// Puts `content` in the place of the shipped file.
    void replace(std::string name, Json content);

private:
    /// Reads and keeps a module; nothing, and a warning, when it is missing or broken.
    const Json* load(std::string_view name);

    Json::Members modules_;
};

inline DataModules& dataModules() {
    return DataModules::instance();
}

/// `dataModule("assets/data/stories.json")`
inline const Json& dataModule(std::string_view name) {
    return dataModules().get(name);
}

}  // namespace tavorin
