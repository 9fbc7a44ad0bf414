/*
 * Converts between UTF-8 bytes and code points. Decoding and checking both walk the text through
 * `next`, so they agree on what is malformed, and one length table serves both directions.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace tavorin::utf8 {
namespace {

constexpr int bitsPerContinuation = 6;
constexpr char32_t continuationMask = 0x3F;

/// The lowest character that needs a sequence of each length; a lower one in that length is an overlong form.
constexpr std::array<char32_t, 5> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

// `position` must lie inside the text. It moves past the lead byte at once and past the rest only
// on success, so decoding resumes at the very next byte after a fault.
char32_t next(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    // The leading one bits give the length: 0xC3 has two, its payload is 3, and with 0xA9 it makes
    // 3 << 6 | 0x29 = 0xE9.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one is a continuation byte without a lead.
    if (length == 1 || length > 4 || text.size() - position < length - 1) return replacement;
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(position, length - 1)) {
        if (!isContinuation(byte)) return replacement;
        character = character << bitsPerContinuation | (byte & continuationMask);
    }
    if (character < lowestOfLength[length] || !isCharacter(character)) return replacement;
    position += length - 1;
    return character;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();) characters += next(text, position);
    return characters;
}

bool isWellFormed(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        // A malformed byte steps one; the replacement character itself, written out, steps three.
        if (next(text, position) == replacement && position - start == 1) return false;
    }
    return true;
}

std::string encode(char32_t character) {
    if (!isCharacter(character)) character = replacement;
    std::size_t length = 4;
    while (character < lowestOfLength[length]) --length;
    std::string bytes(length, '\0');
    // Fills from the back, six bits at a time, leaving the lead's payload: 0x20AC gives 0xAC,
    // 0x82, then 0xE0 | 2 = 0xE2.
    for (std::size_t index = length - 1; index > 0; --index, character >>= bitsPerContinuation) {
        bytes[index] = static_cast<char>(0x80 | (character & continuationMask));
    }
    bytes[0] = static_cast<char>(length == 1 ? character : (0xFF00 >> length) | character);
    return bytes;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += encode(character);
    return text;
}

}  // namespace tavorin::utf8
