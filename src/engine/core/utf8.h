#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavorin::utf8 {

constexpr char32_t replacement = U'\uFFFD';

inline bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Decodes the character at `position` and steps past it. A malformed byte gives `replacement` and a step of one.
char32_t next(std::string_view text, std::size_t& position);
std::u32string decode(std::string_view text);
/// Whether every byte belongs to a well-formed character: no overlong form, surrogate or value beyond the last.
bool isWellFormed(std::string_view text);
std::string encode(char32_t character);
std::string encode(std::u32string_view characters);

}  // namespace tavorin::utf8
