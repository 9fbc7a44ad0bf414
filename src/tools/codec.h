#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tavorin {

enum class Encoding {
    plain,       ///< "light="
    enciphered,  ///< "shade="
    compressed,  ///< "zsdat=": compressed, then enciphered.
};

/// The coding of every message, of the local store and of code patches. A step that the encoding leaves out passes its
/// argument through, and bad input gives "".
struct Codec {
    Encoding encoding = Encoding::plain;
    std::string key;
    std::string iv;

    std::string aes(std::string_view text) const;
    std::string unaes(std::string_view text) const;
    std::string gzip(std::string_view text) const;
    std::string ungzip(std::string_view bytes) const;

    /// The marker in front of a request body.
    std::string_view getHeadStr() const;
    /// The encoding that a request body's marker names.
    static std::optional<Encoding> encodingOf(std::string_view body);
    Codec withoutCompression() const;

    /// A reply body: the message without a marker.
    std::string encode(const Json& message) const;
    std::string encodeRequest(const Json& message) const;
    /// Nothing unless the text holds a JSON object.
    std::optional<Json> decode(std::string_view text) const;
    std::optional<Json> decodeRequest(std::string_view body) const;
};

}  // namespace tavorin
