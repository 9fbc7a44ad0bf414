#pragma once

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace tavorin {

/// The records of a list, keyed by position from 1, or of an object, keyed by its members' numbers. Keys ascend.
std::vector<std::pair<int, const Json*>> keyedRecords(const Json& table);

/// A read-only table of typed rows. `T` offers `static T parse(const Json& record)`.
///
/// A look-up that finds no row gives null.
template <class T>
class Table {
public:
    Table() = default;
    explicit Table(const Json& table) {
        for (const auto& [key, record] : keyedRecords(table)) {
            keys_.push_back(key);
            rows_.push_back(T::parse(*record));
        }
    }

    /// The row of a key. In a plain list, the key is the position.
    const T* find(int key) const {
        const auto found = std::ranges::lower_bound(keys_, key);
        return found != keys_.end() && *found == key ? &rows_[found - keys_.begin()] : nullptr;
    }

    /// The row of the next key: that of the next level, say.
    const T* after(int key) const { return key < std::numeric_limits<int>::max() ? find(key + 1) : nullptr; }

    /// The row at a position, counted from 1.
    const T* at(int position) const { return position >= 1 && position <= size() ? &rows_[position - 1] : nullptr; }

    /// The first row that passes a test.
    template <class Test>
    const T* findIf(Test test) const {
        const auto found = std::ranges::find_if(rows_, test);
        return found == rows_.end() ? nullptr : &*found;
    }

    const T* last() const { return at(size()); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<int> keys_;
    std::vector<T> rows_;
};

}  // namespace tavorin
