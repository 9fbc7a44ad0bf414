#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavorin::gzip {

constexpr std::size_t defaultSizeLimit = std::size_t{64} << 20;

std::string compress(std::string_view bytes);
/// Nothing for damaged or truncated data, and for data that grows past `sizeLimit`.
std::optional<std::string> decompress(std::string_view bytes, std::size_t sizeLimit = defaultSizeLimit);

}  // namespace tavorin::gzip
