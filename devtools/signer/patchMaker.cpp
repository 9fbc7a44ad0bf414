/*
 * Turns a patch into the two entries of its archive, the enciphered modules and the signature,
 * both in base64 and named after the version. Each check throws before the return, so a caller
 * gets both entries or none.
 */
#include "signer/patchMaker.h"

#include <stdexcept>

#include "engine/crypto/crypto.h"
#include "hotModel/security.h"

namespace tavorin::signer {

std::vector<zip::Entry> signPatch(const Patch& patch, const Codec& cipher, std::string_view privateKey) {
    if (!security::isCodeVersion(patch.version))
        throw std::runtime_error("a version has twelve digits, year to minute");
    const std::string content = patch.modules.dump();
    const std::string enciphered = cipher.aes(content);
    if (enciphered.empty()) throw std::runtime_error("the settings hold no usable cipherKey and cipherIv");
    // Signs the version with the plain dump, not the enciphered text, so a checker must decipher
    // first.
    const auto signature = crypto::sign(security::signedMessage(patch.version, content), privateKey);
    if (!signature) throw std::runtime_error("the signing key is malformed");
    return {{patch.version + std::string(security::patchExtension), crypto::toBase64(enciphered)},
            {patch.version + std::string(security::signatureExtension), crypto::toBase64(*signature)}};
}

}  // namespace tavorin::signer
