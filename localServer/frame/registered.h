#pragma once

#include <algorithm>
#include <source_location>
#include <string_view>
#include <vector>

namespace tavorin::server {

/// A constant at namespace scope that adds itself to the list of its kind, so that no central list names it.
template <class Entry>
class Registered : public Entry {
public:
    Registered(Entry entry, std::source_location where = std::source_location::current())
        : Entry(std::move(entry)), file_(where.file_name()) {
        list().insert(std::ranges::upper_bound(list(), file_, {}, &Registered::file_), this);
    }

    /// In the order of their files' paths, whatever the order of linking.
    static const std::vector<const Registered*>& all() { return list(); }

private:
    static std::vector<const Registered*>& list() {
        static std::vector<const Registered*> entries;
        return entries;
    }

    std::string_view file_;
};

}  // namespace tavorin::server
