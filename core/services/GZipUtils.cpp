#include "core/services/GZipUtils.h"

#include "engine/log/Log.h"
#include "engine/net/Base64.h"
#include "engine/net/Gzip.h"
#include "engine/res/Settings.h"

std::size_t GZipUtils::MaxUnzipBytes() {
    const int cap = eng::Settings::GetInt("net.gzip_max_bytes", kDefaultMaxUnzipBytes);
    return cap > 0 ? static_cast<std::size_t>(cap) : static_cast<std::size_t>(kDefaultMaxUnzipBytes);
}

std::optional<GZipUtils::Bytes> GZipUtils::UnGZip(const Bytes& bytes) { return UnGZip(bytes, MaxUnzipBytes()); }

std::optional<GZipUtils::Bytes> GZipUtils::UnGZip(const Bytes& bytes, std::size_t maxBytes) {
    std::string error;
    auto out = eng::Gzip::Decompress(bytes, maxBytes, &error);
    if (!out) eng::Log::Error("UnGZip failed: " + error);
    return out;
}

GZipUtils::Bytes GZipUtils::GZip(const Bytes& bytes) { return eng::Gzip::Compress(bytes); }

std::string GZipUtils::GZipWithBase64Encode(const std::string& str) {
    return eng::Base64::Encode(GZip(Bytes(str.begin(), str.end())));
}

std::optional<std::string> GZipUtils::Base64DecodeWithUnGZip(const std::string& compress) {
    const auto raw = eng::Base64::Decode(compress);
    if (!raw) {
        eng::Log::Error("Base64DecodeWithUnGZip: not Base64 text");
        return std::nullopt;
    }
    const auto plain = UnGZip(*raw);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}
