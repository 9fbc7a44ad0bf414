#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::art {

/// A mistake in a motif or a catalogue, worded for the person who made it.
struct ArtError : std::runtime_error {
    template <class... Arguments>
    explicit ArtError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

std::string readFile(const std::filesystem::path& path);
/// Makes the folders, and replaces the file in one step.
void writeFile(const std::filesystem::path& path, std::string_view bytes);
/// Every file below a folder, sorted; none when the folder is absent.
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

std::string digest(std::string_view bytes);
std::vector<std::string> words(std::string_view text);

/// Calls `work` with 0 to count - 1 on all cores, and returns the messages of the calls that threw.
std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tavorin::art
