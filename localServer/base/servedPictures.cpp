/*
 * Packs folders of pictures into zip archives and writes the addresses that name those archives.
 * withArchiveUrls builds a name from id and version, and archiveID gets the id back out of it, in
 * the all-digit form that packServedPictures takes.
 */
#include "base/servedPictures.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "base/writtenTables.h"
#include "engine/io/files.h"
#include "engine/io/zip.h"

namespace tavorin::server {

std::optional<std::string> packServedPictures(std::string_view family, std::string_view id,
                                              const std::vector<std::string>& names) {
    if (id.empty() || !std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    // Starts from the running binary, not the working directory: for /a/b/c/server the three steps
    // up give /a, and the pictures lie below /a/resources/server.
    const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() /
                        "resources/server" / std::string(family) / std::string(id);
    std::vector<std::string> packed = names;
    if (packed.empty()) {
        for (const std::string& name : files::list(folder)) packed.push_back(name);
        // Sorted so that the order inside the archive does not hang on the order of the listing.
        std::ranges::sort(packed);
    }
    if (packed.empty()) return std::nullopt;
    std::vector<zip::Entry> entries;
    for (const std::string& picture : packed) {
        const auto content = files::read(folder / picture);
        if (!content) return std::nullopt;
        entries.push_back({picture, *content});
    }
    return zip::pack(entries);
}

std::string_view archiveID(std::string_view name) {
    // Without an underscore the whole name comes back: "12.zip" stays "12.zip", which
    // packServedPictures refuses for its dot and letters.
    return name.substr(0, name.find('_'));
}

Json withArchiveUrls(std::string_view table, const TableSetup& setup, std::string_view prefix,
                     std::string_view urlField, std::string_view idField, std::string_view versionField) {
    Json rows = writtenTable(table).rows(setup);
    for (Json& row : rows.editElements()) {
        row.set(urlField,
                fmt::format("{}{}{}_{}.zip", setup.origin, prefix, row.integer(idField), row.integer(versionField)));
    }
    return rows;
}

}  // namespace tavorin::server
