/*
 * Walks, copies and removes files by their paths, and finds file names within path text. copyDir
 * is walkDir with copyFile as its visitor. Both name searches try fileNameAfter at one position
 * after another, from the end for the parent folder and from the start for the name.
 */
#include "util/filelib.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/io/files.h"

namespace tavorin::filelib {
namespace {

// Takes ASCII letters and digits only; the test below 128 makes a byte of a UTF-8 character end
// the word.
std::string_view leadingWord(std::string_view text) {
    return {text.begin(),
            std::ranges::find_if_not(text, [](unsigned char byte) { return byte < 128 && std::isalnum(byte); })};
}

std::optional<FileName> fileNameAfter(std::string_view path, std::size_t slash) {
    if (path[slash] != '/') return std::nullopt;
    // In "/a/b.txt" the slash at 0 finds "a" with no "." behind it and fails, while the slash at 2
    // gives "b" and "txt". "/a.tar.gz" gives "a" and "tar", since the extension ends at the next
    // other character.
    const std::string_view name = leadingWord(path.substr(slash + 1));
    const std::string_view rest = path.substr(slash + 1 + name.size());
    const std::string_view extension = rest.starts_with('.') ? leadingWord(rest.substr(1)) : "";
    if (name.empty() || extension.empty()) return std::nullopt;
    return FileName{.name = std::string(name), .extension = std::string(extension)};
}

}  // namespace

void walkDir(const std::string& folder, const std::function<void(const std::string&)>& visit) {
    for (const std::string& name : files::list(folder)) {
        const std::string path = folder + name;
        // Lets is_symlink report a failure without throwing. Links to folders are left out because
        // one that points back up would make the recursion endless.
        std::error_code ignored;
        if (!files::isFolder(path)) {
            visit(path);
        } else if (!std::filesystem::is_symlink(path, ignored)) {
            walkDir(path + "/", visit);
        }
    }
}

void mkdir(const std::string& folder) {
    files::makeFolder(folder);
}

std::optional<std::string> getFileParentDir(std::string_view path) {
    // The test comes before the decrement, so position 0 is still tried, an empty path ends at
    // once, and the unsigned counter is not used after wrapping.
    for (std::size_t position = path.size(); position-- > 0;) {
        if (fileNameAfter(path, position)) return std::string(path.substr(0, position));
    }
    return std::nullopt;
}

std::optional<FileName> getFileNameAndExt(std::string_view path) {
    for (std::size_t position = 0; position < path.size(); ++position) {
        if (auto name = fileNameAfter(path, position)) return name;
    }
    return std::nullopt;
}

bool isFileExist(const std::string& path) {
    // Asks for read permission, so a file that exists but cannot be read counts as absent, and a
    // readable folder counts as present.
    return ::access(path.c_str(), R_OK) == 0;
}

void removeFile(const std::string& file) {
    ::unlink(file.c_str());
}

void removeDir(const std::string& folder) {
    files::remove(folder);
}

bool copyFile(const std::string& source, const std::string& target, Overwrite overwrite) {
    if (overwrite == Overwrite::no && isFileExist(target)) return true;
    // Holds the whole file in memory; the target is not touched unless the read succeeded.
    const auto content = files::read(source);
    return content && files::replace(target, *content);
}

void copyDir(const std::string& source, const std::string& target, Overwrite overwrite) {
    // Cutting off the source's length leaves the relative path: from "a/" to "b/", "a/x/y.png"
    // goes to "b/x/y.png". A failed copy does not stop the walk.
    walkDir(source, [&](const std::string& file) { copyFile(file, target + file.substr(source.size()), overwrite); });
}

}  // namespace tavorin::filelib
