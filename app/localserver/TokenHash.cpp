/*
 * Makes salts and salted digests with OpenSSL and writes both through one hex encoder; an OpenSSL
 * failure throws, so no half-made value is returned.
 */
#include "app/localserver/TokenHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first, so byte 0x3f becomes "3f".
        out.push_back(kDigits[data[i] >> 4]);
        out.push_back(kDigits[data[i] & 15]);
    }
    return out;
}

}  // namespace

std::string TokenHash::NewSalt() {
    // 16 bytes, so 32 hex characters.
    unsigned char salt[16];
    if (RAND_bytes(salt, sizeof salt) != 1) throw std::runtime_error("no random bytes for a salt");
    return Hex(salt, sizeof salt);
}

std::string TokenHash::Of(const std::string& salt, const std::string& token) {
    // Order and separator are part of what is stored; changing either makes existing hashes stop
    // matching.
    const std::string input = salt + ":" + token;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("sha256 failed");
    return Hex(digest, size);
}

bool TokenHash::Matches(const std::string& salt, const std::string& token, const std::string& storedHash) {
    const std::string hash = Of(salt, token);
    // Lengths are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return hash.size() == storedHash.size() && CRYPTO_memcmp(hash.data(), storedHash.data(), hash.size()) == 0;
}
