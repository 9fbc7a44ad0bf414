/*
 * Measures, cuts, splits and encodes UTF-8 text byte by byte, without decoding code points.
 * Characters are told apart by their first byte: the helpers at the top classify single bytes and
 * the public functions scan with them. `shorten` builds on `cut`, and `replaceAll` on `split`. No
 * state is kept between calls, and results are new strings that do not point into the argument.
 */
#include "util/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/utf8.h"
#include "engine/crypto/crypto.h"

namespace tavorin::common {
namespace {

constexpr unsigned char lastAscii = 127;
// 194 is 0xC2, since 0xC0 and 0xC1 could begin only overlong forms; 244 is 0xF4, the lead byte of
// the highest code points.
constexpr unsigned char firstLead = 194;
constexpr unsigned char lastLead = 244;

bool beginsCharacter(unsigned char byte) {
    return byte <= lastAscii || (byte >= firstLead && byte <= lastLead);
}

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool isUrlSafe(char byte) {
    return isDigit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '.' || byte == '-';
}

/// The position of the "]" that balances the "[" at `open`.
std::size_t findClosingBracket(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t position = open; position < text.size(); ++position) {
        // The "[" at `open` raises the depth to 1 at once, so the first return to 0 is its
        // partner: "[a[1]]" from 0 gives 5.
        depth += (text[position] == '[') - (text[position] == ']');
        if (depth == 0) return position;
    }
    return text.npos;
}

}  // namespace

int ulen(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](unsigned char byte) { return byte <= lastAscii || byte >= firstLead; }));
}

int wlen(std::string_view text) {
    constexpr unsigned char lastContinuation = 191;
    int width = 0;
    for (std::size_t position = 0; position < text.size(); ++width) {
        // A three-byte character takes two steps, lead with one continuation and then the last
        // byte, hence 2 columns; a four-byte one takes three. A lead byte at the very end moves
        // past the size, which the loop test allows.
        position += static_cast<unsigned char>(text[position]) > lastContinuation ? 2 : 1;
    }
    return width;
}

std::vector<std::string> ustring(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position++;
        if (!beginsCharacter(text[start])) continue;
        while (position < text.size() && utf8::isContinuation(text[position])) ++position;
        characters.emplace_back(text.substr(start, position - start));
    }
    return characters;
}

std::vector<std::string> cut(std::string_view text, int width) {
    std::vector<std::string> pieces;
    int filled = 0;
    for (const char byte : text) {
        const bool isNewCharacter = beginsCharacter(byte);
        // The width is tested before adding, so a wide character may overshoot: "a領b" at width 2
        // gives "a領" and "b". Continuation bytes never open a new piece once there is one, which
        // keeps characters whole.
        if (pieces.empty() || (isNewCharacter && filled >= width)) {
            pieces.emplace_back();
            filled = 0;
        }
        pieces.back() += byte;
        if (isNewCharacter) filled += static_cast<unsigned char>(byte) <= lastAscii ? 1 : 2;
    }
    return pieces;
}

std::string shorten(std::string_view text, int width) {
    const std::vector<std::string> pieces = cut(text, width);
    // An empty text has no pieces at all, so `front` may be reached only behind this size test.
    return pieces.size() > 1 ? pieces.front() + "..." : std::string(text);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever without shortening the text, so it skips the
    // loop and the text stays one piece.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::format("{}", fmt::join(split(text, from), to));
}

bool isDigits(std::string_view text) {
    // `all_of` holds for an empty range, hence the separate test.
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

std::vector<std::string> getNumInString(std::string_view text) {
    std::vector<std::string> contents;
    for (std::size_t open = text.find('['); open != text.npos;) {
        const std::size_t close = findClosingBracket(text, open);
        if (close != text.npos) contents.emplace_back(text.substr(open + 1, close - open - 1));
        // Going on from the closing bracket passes over nested pairs: "[a[1]][2]" gives "a[1]" and
        // "2". An unbalanced "[" is stepped over alone, so "[[1]" still gives "1".
        open = text.find('[', close == text.npos ? open + 1 : close);
    }
    return contents;
}

std::string sbuNumtoString(std::string_view text, const std::map<std::string, std::string>& values) {
    // One pass, so that a value which reads like another key is not replaced in its turn.
    std::string result;
    for (std::size_t close; (close = text.find(']')) != text.npos; text.remove_prefix(close + 1)) {
        // Searching backwards finds the innermost "[", so "[[1]]" looks up "1".
        const std::size_t open = text.rfind('[', close);
        const auto value =
            open == text.npos ? values.end() : values.find(std::string(text.substr(open + 1, close - open - 1)));
        if (value == values.end()) {
            result += text.substr(0, close + 1);
        } else {
            result += fmt::format("{}[{}]", text.substr(0, open), value->second);
        }
    }
    return result.append(text);
}

std::string str2base64(std::string_view bytes) {
    return crypto::toBase64(bytes);
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isUrlSafe(byte)) {
            encoded += byte;
        } else {
            // Without the unsigned cast a byte above 127 could format as a negative number; "領"
            // becomes "%E9%A0%98".
            encoded += byte == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string urlDecode(std::string_view text) {
    constexpr std::size_t escapeLength = 3;
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // `from_chars` stops at the first byte that is no hex digit, so the end pointer proves
        // that both digits were read. "%4g" fails this and is copied unchanged, byte by byte.
        const bool isEscape =
            text.size() >= escapeLength && text.front() == '%' &&
            std::from_chars(text.data() + 1, text.data() + escapeLength, byte, 16).ptr == text.data() + escapeLength;
        decoded += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? escapeLength : 1);
    }
    return decoded;
}

std::pair<std::string, std::string> getUrl(std::string_view url) {
    constexpr std::size_t pastScheme = 9;
    const std::size_t slash = url.find('/', pastScheme);
    if (slash == url.npos) return {std::string(url), ""};
    return {std::string(url.substr(0, slash + 1)), std::string(url.substr(slash + 1))};
}

}  // namespace tavorin::common
