/*
 * Reads and replaces whole files, lists folders, computes checksums, splits words and spreads work
 * over threads. The functions share no state. A file that cannot be read or written ends in an
 * ArtError with its path, while inParallel gathers the messages of failed calls and carries on
 * with the rest.
 */
#include "baker/support.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace tavorin::art {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ArtError("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The draft lies beside the target, so the rename stays within one folder, and its random name
    // keeps concurrent writers of one path off each other's drafts.
    const std::string draft = fmt::format("{}.{:x}.part", path.string(), g_random_int());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check below also sees a write that fails only
    // then.
    file.close();
    if (!file) throw ArtError("cannot write {}", path.string());
    std::filesystem::rename(draft, path);
}

std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string digest(std::string_view bytes) {
    gchar* sum = g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.data(), static_cast<gssize>(bytes.size()));
    std::string text = sum;
    g_free(sum);
    return text;
}

std::vector<std::string> words(std::string_view text) {
    constexpr std::string_view blanks = " \n\t";
    std::vector<std::string> found;
    for (auto start = text.find_first_not_of(blanks); start != text.npos;) {
        const auto end = text.find_first_of(blanks, start);
        found.emplace_back(text.substr(start, end - start));
        // After the last word end is npos: substr stops at the end of the text, and this search
        // gives npos, which ends the loop.
        start = text.find_first_not_of(blanks, end);
    }
    return found;
}

std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> errors;
    std::mutex errorsMutex;
    std::atomic<std::size_t> next = 0;
    const auto takeWork = [&] {
        // The atomic counter hands each index to one worker; with a count of 3, a worker that
        // draws 3 or more stops.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(errorsMutex);
                errors.emplace_back(error.what());
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(takeWork);
    // Destroying a jthread joins it, so no worker still writes to errors when they are sorted.
    workers.clear();
    std::ranges::sort(errors);
    return errors;
}

}  // namespace tavorin::art
