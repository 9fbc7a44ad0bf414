#include "util/secrets.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tavorin {
namespace {

constexpr std::array secretWords{"session", "password", "passwd", "pwd", "token"};

bool isNameCharacter(unsigned char byte) {
    return std::isalnum(byte) || byte == '_';
}

bool namesSecret(std::string_view name) {
    std::string lowered(name);
    for (char& letter : lowered) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return std::ranges::any_of(secretWords, [&](const char* word) { return lowered.find(word) != lowered.npos; });
}

std::size_t skip(std::string_view text, std::size_t position, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, position), text.size());
}

/// Where a quoted value ends. Each level of quoting doubles the backslashes and adds one, so a quote closes the value
/// when its backslashes are those of the opening quote plus some number of escaped backslashes.
std::size_t findClosingQuote(std::string_view text, std::size_t position, std::size_t openingBackslashes) {
    const std::size_t escapedBackslash = 2 * (openingBackslashes + 1);
    for (std::size_t backslashes = 0; position < text.size(); ++position) {
        if (text[position] == '"' && backslashes % escapedBackslash == openingBackslashes)
            return position - openingBackslashes;
        backslashes = text[position] == '\\' ? backslashes + 1 : 0;
    }
    return text.size();
}

/// The value in what follows a name; empty when no ":" or "=" follows.
std::string_view valueIn(std::string_view rest) {
    const std::size_t sign = skip(rest, 0, "\\\" ");
    if (sign == rest.size() || (rest[sign] != ':' && rest[sign] != '=')) return {};
    rest.remove_prefix(skip(rest, sign + 1, " "));
    const std::size_t backslashes = skip(rest, 0, "\\");
    if (!rest.substr(backslashes).starts_with('"')) return rest.substr(0, rest.find_first_of(",}&\" \t\n"));
    rest.remove_prefix(backslashes + 1);
    return rest.substr(0, findClosingQuote(rest, 0, backslashes));
}

}  // namespace

std::string maskSecrets(std::string_view text) {
    std::string masked;
    while (!text.empty()) {
        const std::string_view name(text.begin(), std::ranges::find_if_not(text, isNameCharacter));
        const std::string_view secret = namesSecret(name) ? valueIn(text.substr(name.size())) : "";
        const std::size_t kept = secret.empty() ? std::max<std::size_t>(name.size(), 1) : secret.data() - text.data();
        masked.append(text.substr(0, kept)).append(secret.empty() ? "" : "***");
        text.remove_prefix(kept + secret.size());
    }
    return masked;
}

}  // namespace tavorin
