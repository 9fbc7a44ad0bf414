/*
 * Wraps the file system for the rest of the engine, reporting failure by return values; only the
 * scratch folder's constructor throws. Writing makes the parent folders first, and whole files are
 * replaced through a draft, so that a reader finds either the old content or the new.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>

#include "engine/io/descriptor.h"

namespace tavorin {

namespace fs = std::filesystem;

namespace files {
namespace {

constexpr mode_t sharedMode = 0666;  // Narrowed by the user's umask.
constexpr mode_t privateMode = 0600;
constexpr mode_t sharedFolderMode = 0777;
constexpr mode_t privateFolderMode = 0700;

void makeParent(const Path& file, Access access = Access::everyone) {
    if (file.has_parent_path()) makeFolder(file.parent_path(), access);
}

}  // namespace

std::optional<std::string> read(const Path& file, std::size_t limit) {
    const Descriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input) return std::nullopt;
    std::string content;
    std::array<char, 1 << 16> buffer;
    while (true) {
        const ssize_t count = ::read(input.number(), buffer.data(), buffer.size());
        if (count == 0) return content;
        if (count > 0) content.append(buffer.data(), count);
        if (count < 0 && errno != EINTR) return std::nullopt;
        // Checked after each piece, so content of exactly `limit` bytes still passes and one byte
        // more gives nothing.
        if (content.size() > limit) return std::nullopt;
    }
}

bool replace(const Path& file, std::string_view content, Access access) {
    makeParent(file, access);
    // For "a/save.json" this is "a/.save.json.part": in the same folder, since a rename cannot
    // cross file systems.
    const Path draft = file.parent_path() / ("." + file.filename().string() + ".part");
    ::unlink(draft.c_str());  // One left by a crash would keep its old permissions.
    const mode_t mode = access == Access::ownerOnly ? privateMode : sharedMode;
    const Descriptor output(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!output) return false;
    // The order matters: the data must reach the disk before the rename, or a power cut could
    // leave the name on an incomplete file. If a step fails, the old file stays as it was.
    if (output.write(content) && ::fdatasync(output.number()) == 0 && ::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool append(const Path& file, std::string_view content) {
    makeParent(file);
    const Descriptor output(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, sharedMode));
    return output && output.write(content);
}

bool move(const Path& from, const Path& to) {
    makeParent(to);
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    // Only a move to another file system falls back to copying; there the original goes last, once
    // its copy is in place.
    if (errno != EXDEV) return false;
    const auto content = read(from);
    return content && replace(to, *content) && ::unlink(from.c_str()) == 0;
}

bool exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

Path unusedName(const Path& file) {
    Path name = file;
    // With "log.txt" taken, tries "log.2.txt", then "log.3.txt". The name is not reserved, so
    // another process could still take it.
    for (int number = 2; files::exists(name); ++number) {
        name = file.parent_path() / (file.stem().string() + "." + std::to_string(number) + file.extension().string());
    }
    return name;
}

bool isFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool makeFolder(const Path& folder, Access access) {
    if (folder.empty() || isFolder(folder)) return isFolder(folder);
    // The root is its own parent, which would otherwise recurse without end.
    if (folder.has_parent_path() && folder.parent_path() != folder) makeFolder(folder.parent_path(), access);
    ::mkdir(folder.c_str(), access == Access::ownerOnly ? privateFolderMode : sharedFolderMode);
    // Asked of the disk instead of `mkdir`, which also fails when another process has just made
    // the folder.
    return isFolder(folder);
}

std::vector<std::string> list(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error ends the loop, so a missing folder gives an empty list and a failure midway the
    // names read so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

void remove(const Path& path) {
    std::error_code ignored;
    fs::remove_all(path.has_filename() ? path : path.parent_path(), ignored);  // "link/" would name the link's target.
}

bool isContainedName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != name.npos || name.find('\\') != name.npos) return false;
    const Path path(name);
    // Compared level by level: "a/../b" is refused, while "a..b" is an ordinary name.
    return std::none_of(path.begin(), path.end(), [](const Path& level) { return level == ".."; });
}

}  // namespace files

ScratchFolder::ScratchFolder(const Path& parent) {
    files::makeFolder(parent);
    std::string pattern = parent / "tavorin-XXXXXX";
    // Replaces the six X in `pattern` itself, which from then on holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    files::remove(path_);
}

}  // namespace tavorin
