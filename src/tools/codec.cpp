/*
 * Codes a JSON message in up to two steps, compression and then AES with Base64, and undoes them
 * in reverse order. The `encoding` member decides which steps act, and both sides need the same
 * encoding, key and iv. Requests carry a marker that names the encoding; replies don't, so their
 * reader must know it already.
 */
#include "tools/codec.h"

#include "engine/crypto/crypto.h"
#include "engine/io/gzip.h"

namespace tavorin {
namespace {

std::string_view markerOf(Encoding encoding) {
    switch (encoding) {
        case Encoding::plain: return "light=";
        case Encoding::enciphered: return "shade=";
        case Encoding::compressed: return "zsdat=";
    }
    return {};
}

}  // namespace

std::string Codec::aes(std::string_view text) const {
    if (encoding == Encoding::plain) return std::string(text);
    return crypto::toBase64(crypto::encryptAes(text, key, iv).value_or(""));
}

std::string Codec::unaes(std::string_view text) const {
    if (encoding == Encoding::plain) return std::string(text);
    const std::optional<std::string> enciphered = crypto::fromBase64(text);
    return enciphered ? crypto::decryptAes(*enciphered, key, iv).value_or("") : "";
}

std::string Codec::gzip(std::string_view text) const {
    return encoding == Encoding::compressed ? gzip::compress(text) : std::string(text);
}

std::string Codec::ungzip(std::string_view bytes) const {
    return encoding == Encoding::compressed ? gzip::decompress(bytes).value_or("") : std::string(bytes);
}

std::string_view Codec::getHeadStr() const {
    return markerOf(encoding);
}

// Lets a receiver choose the codec before it calls decodeRequest().
std::optional<Encoding> Codec::encodingOf(std::string_view body) {
    for (const Encoding encoding : {Encoding::plain, Encoding::enciphered, Encoding::compressed}) {
        if (body.starts_with(markerOf(encoding))) return encoding;
    }
    return std::nullopt;
}

Codec Codec::withoutCompression() const {
    return {.encoding = encoding == Encoding::compressed ? Encoding::enciphered : encoding, .key = key, .iv = iv};
}

std::string Codec::encode(const Json& message) const {
    // Compression has to come first, since enciphered bytes have no patterns left to compress.
    return aes(gzip(message.dump()));
}

std::string Codec::encodeRequest(const Json& message) const {
    return std::string(getHeadStr()) + encode(message);
}

std::optional<Json> Codec::decode(std::string_view text) const {
    // A step that fails hands "" to the next, so failures end up as text that holds no JSON
    // object, and the caller gets nothing.
    std::optional<Json> message = Json::parse(ungzip(unaes(text)));
    if (message && !message->isObject()) message.reset();
    return message;
}

std::optional<Json> Codec::decodeRequest(std::string_view body) const {
    // Accepts only this codec's own marker, not the other known ones.
    if (!body.starts_with(getHeadStr())) return std::nullopt;
    return decode(body.substr(getHeadStr().size()));
}

}  // namespace tavorin
