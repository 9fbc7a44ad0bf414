/*
 * Packs and unpacks gzip data in memory with zlib. Both directions start from a stream laid over
 * the caller's bytes, and a cleanup object ends that stream on every way out.
 */
#include "engine/io/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

#include "engine/core/unique.h"

namespace tavorin::gzip {
namespace {

// Adding 16 to the window bits asks zlib for a gzip header and trailer in place of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;

z_stream streamOver(std::string_view bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

}  // namespace

// `deflateBound` gives the worst case, so a single `deflate` call with Z_FINISH has room for
// everything, and the string is then cut to what was written.
std::string compress(std::string_view bytes) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const Unique<z_stream, deflateEnd> cleanup(&stream);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    return packed;
}

std::optional<std::string> decompress(std::string_view bytes, std::size_t sizeLimit) {
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) return std::nullopt;
    const Unique<z_stream, inflateEnd> cleanup(&stream);
    std::string plain;
    std::array<char, 1 << 15> buffer;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(buffer.data(), buffer.size() - stream.avail_out);
        if (plain.size() > sizeLimit) return std::nullopt;
    }
    // Truncated input leaves `inflate` without progress, which ends the loop with a status other
    // than Z_STREAM_END.
    if (status != Z_STREAM_END) return std::nullopt;
    return plain;
}

}  // namespace tavorin::gzip
