#pragma once

#include <optional>
#include <string>

#include "data/settings.h"
#include "engine/io/files.h"

/// The form of a code patch, and its proof of origin.
///
/// "<version>.crc" is the Base64 of the enciphered JSON object that maps module names to their code. "<version>.sig",
/// beside it, is the Base64 of the Ed25519 signature of `signedMessage`.
namespace tavorin::security {

constexpr std::string_view patchExtension = ".crc";
constexpr std::string_view signatureExtension = ".sig";

struct Keys {
    static Keys of(const Settings& settings);

    /// Enciphers in every build, the debug build too.
    Codec cipher;
    /// Empty when none is configured; then nothing verifies.
    std::string publicKey;
};

/// Twelve digits: year, month, day, hour and minute.
bool isCodeVersion(std::string_view text);
/// Names the version too, so that an old patch cannot be passed off as a new one.
std::string signedMessage(std::string_view version, std::string_view content);

/// The Base64-decoded content of a file.
std::optional<std::string> loadEncryptedData(const Path& file);
/// The deciphered content of a patch file; nothing unless its name is well formed and its signature holds.
std::optional<std::string> readVerifiedPatch(const Path& file, const Keys& keys);

}  // namespace tavorin::security
