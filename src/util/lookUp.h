#pragma once

namespace tavorin {

/// The value of a key in a map, or null: `if (const BaseAttr* attr = lookUp(baseAttr, id)) ...`
template <class Map>
auto* lookUp(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A copy of the value of a key in a map, or the fallback.
template <class Map>
typename Map::mapped_type valueOr(const Map& map, const typename Map::key_type& key,
                                  const typename Map::mapped_type& fallback = {}) {
    const auto* value = lookUp(map, key);
    return value ? *value : fallback;
}

}  // namespace tavorin
