#pragma once

#include <functional>

#include "engine/io/files.h"

namespace tavorin::zip {

struct Entry {
    std::string name;
    std::string content;
};

struct Limits {
    /// Asked for each file's name; one that it rejects refuses the whole archive.
    std::function<bool(std::string_view name)> accepts;
    std::size_t totalSize = std::size_t{256} << 20;
    std::size_t entryCount = 20'000;
};

/// The files of an archive. Nothing when it is damaged, passes a limit, or holds a link, an absolute name or "..".
std::optional<std::vector<Entry>> unpack(std::string_view archive, const Limits& limits = {});
/// Unpacks an archive file into `folder` and gives the names of its files. A refused archive writes nothing.
std::optional<std::vector<std::string>> extract(const Path& archive, const Path& folder, const Limits& limits = {});
/// The bytes of an archive of `entries`.
std::string pack(const std::vector<Entry>& entries);

}  // namespace tavorin::zip
