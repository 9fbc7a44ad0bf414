#include "hotModel/security.h"

#include <fmt/format.h>

#include "engine/crypto/crypto.h"
#include "util/text.h"

namespace tavorin::security {

Keys Keys::of(const Settings& settings) {
    return {.cipher = {.encoding = Encoding::enciphered, .key = settings.cipherKey, .iv = settings.cipherIv},
            .publicKey = crypto::fromBase64(settings.patchPublicKey).value_or("")};
}

bool isCodeVersion(std::string_view text) {
    constexpr std::size_t digitCount = 12;
    return text.size() == digitCount && common::isDigits(text);
}

std::string signedMessage(std::string_view version, std::string_view content) {
    return fmt::format("{}\n{}", version, content);
}

std::optional<std::string> loadEncryptedData(const Path& file) {
    const auto text = files::read(file);
    return text ? crypto::fromBase64(*text) : std::nullopt;
}

std::optional<std::string> readVerifiedPatch(const Path& file, const Keys& keys) {
    const std::string version = file.stem();
    if (file.extension() != patchExtension || !isCodeVersion(version)) return std::nullopt;
    const auto enciphered = loadEncryptedData(file);
    const auto signature = loadEncryptedData(Path(file).replace_extension(signatureExtension));
    if (!enciphered || !signature) return std::nullopt;
    std::string content = keys.cipher.unaes(*enciphered);
    if (!crypto::verify(signedMessage(version, content), *signature, keys.publicKey)) return std::nullopt;
    return content;
}

}  // namespace tavorin::security
