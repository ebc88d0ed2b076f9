// AES-256 in CBC mode with PKCS#7 padding (OpenSSL EVP), plus random bytes
// for fresh IVs. No integrity check: a wrong key usually, not always, fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class AesCbc {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kBlockSize = 16;

    // Absent with the reason in `error` on a wrong key or IV size, a cipher
    // text that is not whole blocks, or bad padding.
    static std::optional<Bytes> Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain,
                                        std::string* error = nullptr);
    static std::optional<Bytes> Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher,
                                        std::string* error = nullptr);

    // Cryptographically random bytes (for IVs); absent if the generator fails.
    static std::optional<Bytes> RandomBytes(std::size_t count);
};

}  // namespace eng
