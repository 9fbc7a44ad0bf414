#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <vector>

/// Lists and maps. Positions count from 1. Containers are values, so a plain copy is already a deep one.
namespace tavorin::tablelib {

template <class Range>
using ListOf = std::vector<std::ranges::range_value_t<Range>>;

/// The elements from `first` to `last`, as far as they exist.
template <class T>
std::vector<T> copy(const std::vector<T>& list, int first = 1, std::optional<int> last = {}) {
    const int size = static_cast<int>(list.size());
    const int begin = std::max(first, 1) - 1;
    const int end = std::min(last.value_or(size), size);
    return begin < end ? std::vector<T>(list.begin() + begin, list.begin() + end) : std::vector<T>();
}

/// The elements that pass `test`.
template <class Range>
ListOf<Range> find(const Range& range, auto test) {
    ListOf<Range> found;
    std::ranges::copy_if(range, std::back_inserter(found), test);
    return found;
}

std::optional<int> indexOf(const auto& list, const auto& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(std::distance(list.begin(), found)) + 1;
}

template <class T>
std::vector<T> reverse(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

template <class Map>
auto switchKeyValue(const Map& map) {
    std::map<typename Map::mapped_type, typename Map::key_type> switched;
    for (const auto& [key, value] : map) switched.emplace(value, key);
    return switched;
}

template <class T, class... Lists>
std::vector<T> combineArray(std::vector<T> first, const Lists&... others) {
    (first.insert(first.end(), others.begin(), others.end()), ...);
    return first;
}

template <class Map>
std::vector<typename Map::key_type> getKey(const Map& map) {
    const auto keys = std::views::keys(map);
    return {keys.begin(), keys.end()};
}

/// Sorts in place. It is not stable, and players know the order in which it leaves equal servants, props and ranks, so
/// no other sort can stand in for it.
template <class T>
void bubbleSort(std::vector<T>& list, auto isBefore) {
    for (auto last = std::ssize(list) - 1; last >= 1; --last) {
        for (auto other = last - 1; other >= 0; --other) {
            if (isBefore(list[last], list[other])) std::swap(list[last], list[other]);
        }
    }
}

}  // namespace tavorin::tablelib
