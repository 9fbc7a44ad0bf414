#pragma once

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin {

using Path = std::filesystem::path;

/// Whole files as byte strings. Nothing here throws, and whatever writes makes the missing folders first.
namespace files {

enum class Access { everyone, ownerOnly };

/// Nothing for a file that cannot be read, or that holds more than `limit` bytes.
std::optional<std::string> read(const Path& file, std::size_t limit = std::numeric_limits<std::size_t>::max());
/// Writes through a temporary file and a rename, so that a crash leaves either the old content or the new. The folders
/// that it makes for an owner-only file are owner-only too.
bool replace(const Path& file, std::string_view content, Access access = Access::everyone);
bool append(const Path& file, std::string_view content);
bool move(const Path& from, const Path& to);

bool exists(const Path& path);
/// The file's own name while nothing bears it, else the first that is free of it with a number before its extension:
/// "a.txt", "a.2.txt", "a.3.txt". Whoever writes there must be the only one choosing names in that folder.
Path unusedName(const Path& file);
bool isFolder(const Path& path);
bool makeFolder(const Path& folder, Access access = Access::everyone);
/// The names in a folder, sorted; none for a missing folder.
std::vector<std::string> list(const Path& folder);
/// Removes a file or a whole tree. A link is removed itself and never followed.
void remove(const Path& path);

/// True for a relative name without "..", which therefore stays inside the folder that it is joined to.
bool isContainedName(std::string_view name);

}  // namespace files

/// A new folder that only its owner can enter, removed with all it holds at the end of this object's life.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace tavorin
