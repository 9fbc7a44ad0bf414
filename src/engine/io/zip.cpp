/*
 * Reads and writes zip archives in memory through libzip. Unpacking checks each entry before
 * reading it and refuses the archive as a whole; packing builds one in a growing buffer and copies
 * the bytes out. libzip counts references to its sources, and the wrappers here each hold one of
 * their own.
 */
#include "engine/io/zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <stdexcept>

#include "engine/core/unique.h"

namespace tavorin::zip {
namespace {

using Source = Unique<zip_source_t, zip_source_free>;
using Archive = Unique<zip_t, zip_discard>;

// libzip neither copies nor frees the bytes, so they must outlive the source and any archive that
// reads from it.
Source sourceOver(std::string_view bytes) {
    return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

// On failure libzip takes no reference, so the source is kept only for an archive that did open.
Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    if (archive) zip_source_keep(source.get());  // The archive has taken one reference.
    return archive;
}

// Archives made on Unix hold the file mode in the upper 16 bits of the attributes.
bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// Counts the bytes as they come, since the size that an archive declares may be a lie.
std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, std::size_t sizeLimit) {
    const Unique<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 1 << 15> buffer;
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0 || content.size() + count > sizeLimit) return std::nullopt;
        content.append(buffer.data(), count);
    }
    return content;
}

}  // namespace

std::optional<std::vector<Entry>> unpack(std::string_view bytes, const Limits& limits) {
    const Source source = sourceOver(bytes);
    const Archive archive = bytes.empty() ? nullptr : open(source, ZIP_RDONLY);
    if (!archive) return std::nullopt;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (count > limits.entryCount) return std::nullopt;

    std::vector<Entry> entries;
    // What is left of the total for all entries: with a limit of 100 bytes, a file of 60 leaves
    // 40, and a next one of 50 refuses the archive.
    std::size_t room = limits.totalSize;
    for (zip_uint64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        if (!name || !files::isContainedName(name) || isLink(archive.get(), index)) return std::nullopt;
        if (std::string_view(name).ends_with('/')) continue;
        if (limits.accepts && !limits.accepts(name)) return std::nullopt;
        auto content = readEntry(archive.get(), index, room);
        if (!content) return std::nullopt;
        room -= content->size();
        entries.push_back({.name = name, .content = std::move(*content)});
    }
    return entries;
}

// Everything is unpacked in memory before the first write. A missing archive file reads as empty,
// which `unpack` refuses. When a write fails, the files written before it stay.
std::optional<std::vector<std::string>> extract(const Path& archive, const Path& folder, const Limits& limits) {
    const auto entries = unpack(files::read(archive).value_or(""), limits);
    if (!entries) return std::nullopt;
    std::vector<std::string> names;
    for (const Entry& entry : *entries) {
        if (!files::replace(folder / entry.name, entry.content)) return std::nullopt;
        names.push_back(entry.name);
    }
    return names;
}

// The contents of `entries` are read only by `zip_close`, so they must stay unchanged until then.
std::string pack(const std::vector<Entry>& entries) {
    const Source output = sourceOver({});
    Archive archive = open(output, ZIP_TRUNCATE);
    for (const Entry& entry : entries) {
        const Source content = sourceOver(entry.content);
        if (zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8) < 0) {
            throw std::runtime_error("cannot pack " + entry.name);
        }
        // Adding took over one reference; this makes another for `content` to free at the end of
        // the turn. After a failed add there is nothing to make up for.
        zip_source_keep(content.get());
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error("cannot write an archive");
    static_cast<void>(archive.release());  // Closing has freed it.

    zip_stat_t facts;
    // libzip writes no archive without entries, so an empty list gives an empty string.
    if (entries.empty() || zip_source_stat(output.get(), &facts) != 0 || zip_source_open(output.get()) != 0) return {};
    std::string bytes(facts.size, '\0');
    zip_source_read(output.get(), bytes.data(), bytes.size());
    zip_source_close(output.get());
    return bytes;
}

}  // namespace tavorin::zip
