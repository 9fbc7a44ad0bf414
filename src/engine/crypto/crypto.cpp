/*
 * Wraps OpenSSL for AES, Base64, hashing, random bytes and Ed25519 signatures, with binary data
 * carried in strings. `in` and `out` turn those strings into the byte pointers the library takes.
 * Keys or text that cannot be used come back as `nullopt` or false, while calls that go through
 * `require` throw when the library fails. Contexts and keys are held by `Unique`, so early returns
 * and exceptions free them too.
 */
#include "engine/crypto/crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <stdexcept>

#include "engine/core/unique.h"

namespace tavorin::crypto {
namespace {

constexpr std::size_t aesBlockSize = 16;
constexpr std::size_t md5Size = 16;
constexpr std::size_t signingKeySize = 32;
constexpr std::size_t signatureSize = 64;

using Key = Unique<EVP_PKEY, EVP_PKEY_free>;
using DigestContext = Unique<EVP_MD_CTX, EVP_MD_CTX_free>;

// A default `string_view` has a null pointer; an empty one is swapped for a valid address.
const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

// The string must already have its full size, since the library writes through the pointer and
// cannot grow it.
unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// Compares with 1 rather than testing for non-zero, because some OpenSSL calls report failure with
// a negative number.
void require(int status, const char* job) {
    if (status != 1) throw std::runtime_error(fmt::format("{} failed", job));
}

// The values are the library's own flag for the direction, so they must stay 0 and 1.
enum class Direction { decrypt = 0, encrypt = 1 };

std::optional<std::string> runAes(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view iv) {
    // The library takes key and IV as bare pointers and reads 16 bytes from each, so the sizes
    // have to be checked here.
    if (key.size() != aesBlockSize || iv.size() != aesBlockSize) return std::nullopt;
    const Unique<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes: 16 bytes of input encrypt to 32, of which the final call writes
    // the last 16. When decrypting, that call fails on malformed padding, which gives `nullopt`.
    std::string output(input.size() + aesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, in(key), in(iv), static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), out(output), &bodySize, in(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out(output) + bodySize, &tailSize)) {
        return std::nullopt;
    }
    output.resize(bodySize + tailSize);
    return output;
}

Key loadPrivateKey(std::string_view bytes) {
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, in(bytes), bytes.size()));
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    // Every started group of three bytes takes four digits: 4 bytes give (4 + 2) / 3 * 4 = 8. The
    // encoder also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(out(text), in(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char character) { return std::isspace(character); });
    // The library reads "=" as a zero digit wherever it stands, so the padding is checked and cut here.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Counted from the first "=" to the end, so "Zg==" has a padding of 2, while "=abc" counts 4
    // and "ab=c" does not end in "=".
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(out(bytes), in(digits), static_cast<int>(digits.size())) != std::ssize(bytes))
        return std::nullopt;
    // The decoder counts padding as zero bytes: "Zg==" decodes to three bytes, and cutting two
    // leaves "f".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(in(bytes), in(bytes) + bytes.size(), ""));
}

std::optional<std::string> encryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return runAes(Direction::encrypt, plain, key, iv);
}

std::optional<std::string> decryptAes(std::string_view enciphered, std::string_view key, std::string_view iv) {
    return runAes(Direction::decrypt, enciphered, key, iv);
}

std::string md5Hex(std::string_view bytes) {
    std::string digest(md5Size, '\0');
    require(EVP_Digest(in(bytes), bytes.size(), out(digest), nullptr, EVP_md5(), nullptr), "MD5");
    return toHex(digest);
}

std::string scrypt(std::string_view password, std::string_view salt) {
    // These numbers are part of the result: changing one changes the hash of the same password.
    // They need about 128 * 8 * 16384 bytes, or 16 MiB, and the 0 passed below keeps the library's
    // default memory limit.
    constexpr std::uint64_t cost = 1 << 14;
    constexpr std::uint64_t blockSize = 8;
    constexpr std::uint64_t lanes = 1;
    std::string hash(32, '\0');
    require(EVP_PBE_scrypt(password.data(), password.size(), in(salt), salt.size(), cost, blockSize, lanes, 0,
                           out(hash), hash.size()),
            "scrypt");
    return hash;
}

bool isSameSecret(std::string_view one, std::string_view other) {
    // `CRYPTO_memcmp` takes the same time wherever the bytes differ; only a difference in length
    // returns early.
    return one.size() == other.size() && CRYPTO_memcmp(in(one), in(other), one.size()) == 0;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    require(RAND_bytes(out(bytes), static_cast<int>(count)), "drawing random bytes");
    return bytes;
}

SigningKeys makeSigningKeys() {
    // Any 32 bytes serve as an Ed25519 private key, so random ones are enough, and the public key
    // is computed from them.
    SigningKeys keys{.privateKey = randomBytes(signingKeySize), .publicKey = std::string(signingKeySize, '\0')};
    std::size_t size = signingKeySize;
    require(EVP_PKEY_get_raw_public_key(loadPrivateKey(keys.privateKey).get(), out(keys.publicKey), &size),
            "making a key");
    return keys;
}

std::optional<std::string> sign(std::string_view message, std::string_view privateKey) {
    const Key key = loadPrivateKey(privateKey);
    // A private key of the wrong length fails to load and ends here.
    if (!key) return std::nullopt;
    const DigestContext context(EVP_MD_CTX_new());
    std::string signature(signatureSize, '\0');
    std::size_t size = signatureSize;
    // No digest is named because Ed25519 does its own hashing; it also needs the whole message in
    // one call.
    require(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()), "signing");
    require(EVP_DigestSign(context.get(), out(signature), &size, in(message), message.size()), "signing");
    return signature;
}

bool verify(std::string_view message, std::string_view signature, std::string_view publicKey) {
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, in(publicKey), publicKey.size()));
    const DigestContext context(EVP_MD_CTX_new());
    // The order matters: a public key that did not load stops the chain before it is used.
    return key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), in(signature), signature.size(), in(message), message.size()) == 1;
}

}  // namespace tavorin::crypto
