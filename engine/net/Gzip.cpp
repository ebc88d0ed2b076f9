/*
 * Packs and unpacks gzip data in memory through zlib. Compress makes a single deflate call into a
 * buffer sized beforehand, while Decompress inflates chunk by chunk and holds the running total
 * against the caller's limit.
 */
#include "engine/net/Gzip.h"

#include <zlib.h>

#include <limits>

namespace eng {

namespace {

constexpr int kGzipWindow = 15 + 16;  // +16: gzip wrapper, not zlib
constexpr std::size_t kChunk = 8192;

std::optional<Gzip::Bytes> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

Gzip::Bytes Gzip::Compress(const Bytes& data) {
    z_stream s{};
    if (deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // Sized for the worst case, because deflate is called once: if it ran out of room it would not
    // return Z_STREAM_END, and the result would be empty.
    Bytes out(deflateBound(&s, static_cast<uLong>(data.size())) + 32);
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&s, Z_FINISH);
    out.resize(s.total_out);
    deflateEnd(&s);
    return rc == Z_STREAM_END ? out : Bytes{};
}

std::optional<Gzip::Bytes> Gzip::Decompress(const Bytes& data, std::size_t maxOutput, std::string* error) {
    if (data.empty()) return Bytes{};
    // avail_in is a uInt, so a larger size would be cut short by the cast below.
    if (data.size() > std::numeric_limits<uInt>::max()) return Fail(error, "gzip input too large");

    z_stream s{};
    if (inflateInit2(&s, kGzipWindow) != Z_OK) return Fail(error, "gzip: cannot start inflate");
    s.next_in = const_cast<Bytef*>(data.data());
    s.avail_in = static_cast<uInt>(data.size());

    Bytes out;
    std::uint8_t chunk[kChunk];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        s.next_out = chunk;
        s.avail_out = kChunk;
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // Each call gets an empty chunk to fill, so Z_BUF_ERROR here means that the input ran
            // out.
            const std::string reason = s.msg ? s.msg : (rc == Z_BUF_ERROR ? "truncated data" : "corrupt data");
            inflateEnd(&s);
            return Fail(error, "gzip: " + reason);
        }
        const std::size_t got = kChunk - s.avail_out;
        // Tested before the append, so `out` never passes the limit. With a limit of 10000, a
        // chunk of 8192 fits, and 1809 more bytes would fail.
        if (out.size() + got > maxOutput) {
            inflateEnd(&s);
            return Fail(error, "gzip: output exceeds " + std::to_string(maxOutput) + " bytes");
        }
        out.insert(out.end(), chunk, chunk + got);
        if (rc == Z_OK && got == 0 && s.avail_in == 0) {
            inflateEnd(&s);
            return Fail(error, "gzip: truncated data");
        }
    }
    inflateEnd(&s);
    // Input left over after the trailer is refused, and that includes a second gzip member.
    if (s.avail_in != 0) return Fail(error, "gzip: trailing bytes after the stream");
    return out;
}

}  // namespace eng
