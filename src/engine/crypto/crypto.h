#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Ciphers, digests and signatures. Keys and results are raw bytes unless a function says otherwise.
namespace tavorin::crypto {

/// Standard alphabet, padded, without line breaks.
std::string toBase64(std::string_view bytes);
/// Skips white space; nothing for any other text that is not Base64.
std::optional<std::string> fromBase64(std::string_view text);
/// Lower case.
std::string toHex(std::string_view bytes);

/// AES-128-CBC with PKCS#7 padding. Nothing unless key and IV have 16 bytes each.
std::optional<std::string> encryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> decryptAes(std::string_view enciphered, std::string_view key, std::string_view iv);

/// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
/// A 32-byte hash that is costly to guess at, for storing passwords.
std::string scrypt(std::string_view password, std::string_view salt);
/// Compares in a time that does not tell where two secrets differ.
bool isSameSecret(std::string_view one, std::string_view other);
/// Fit for keys, salts and session ids.
std::string randomBytes(std::size_t count);

/// An Ed25519 pair, 32 bytes each.
struct SigningKeys {
    std::string privateKey;
    std::string publicKey;
};

SigningKeys makeSigningKeys();
/// Nothing for a malformed key.
std::optional<std::string> sign(std::string_view message, std::string_view privateKey);
bool verify(std::string_view message, std::string_view signature, std::string_view publicKey);

}  // namespace tavorin::crypto
