/*
 * Builds command names, request fields and rival names from an arena's settings, so that callers
 * need no branch for each arena.
 */
#include "scene/map/yamen/arenaVariant.h"

#include <fmt/format.h>

namespace tavorin::yamen {

std::string ArenaVariant::cmd(int number) const {
    return fmt::format("{}{:02}{}", cmdPrefix, number, cmdSuffix);
}

Json::Members ArenaVariant::fields(Json::Members own) const {
    if (commonFields) {
        // A common field replaces one of the same name among the request's own.
        for (auto& [name, value] : commonFields()) own.insert_or_assign(name, value);
    }
    return own;
}

std::string ArenaVariant::rivalName(std::string_view name, int areaType) const {
    return areaLabel ? areaLabel(areaType) + std::string(name) : std::string(name);
}

const ArenaVariant& ownServerArena() {
    static const ArenaVariant arena;
    return arena;
}

}  // namespace tavorin::yamen
