/*
 * Encrypts and decrypts with OpenSSL and draws random bytes from it. Both cipher directions share
 * Run, which checks sizes, takes one EVP context through init, update and final, and trims the
 * output to the bytes written. A cipher failure comes back as an absent value, with the reason in
 * the caller's optional string.
 */
#include "engine/net/AesCbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace eng {

namespace {

// Reports the oldest queued OpenSSL error, then empties the queue so that a later failure cannot
// pick up a leftover.
std::string LastOpenSslError(const char* what) {
    const unsigned long code = ERR_get_error();
    char buf[256] = {};
    if (code != 0) ERR_error_string_n(code, buf, sizeof(buf));
    ERR_clear_error();
    return std::string(what) + (code != 0 ? std::string(": ") + buf : std::string());
}

std::optional<AesCbc::Bytes> Run(bool encrypt, const AesCbc::Bytes& key, const AesCbc::Bytes& iv,
                                 const AesCbc::Bytes& in, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<AesCbc::Bytes> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    if (key.size() != AesCbc::kKeySize) return fail("AES key must be 32 bytes");
    if (iv.size() != AesCbc::kBlockSize) return fail("AES IV must be 16 bytes");
    // Encryption takes any length because padding fills the last block.
    if (!encrypt && in.size() % AesCbc::kBlockSize != 0) return fail("cipher text is not whole 16-byte blocks");
    // EVP counts in int; keeping one block spare lets input plus padding fit as well.
    if (in.size() > static_cast<std::size_t>(INT32_MAX) - AesCbc::kBlockSize) return fail("input too large");

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return fail(LastOpenSslError("cipher init failed"));

    // Padding adds 1 to 16 bytes, so 20 bytes encrypt to 32 and 16 also to 32.
    AesCbc::Bytes out(in.size() + AesCbc::kBlockSize);
    int len = 0;
    int total = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(), static_cast<int>(in.size())) != 1)
        return fail(LastOpenSslError("cipher update failed"));
    total = len;
    // Decryption checks and strips the padding here, so both directions must append after what
    // update wrote.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + total, &len) != 1)
        return fail(LastOpenSslError(encrypt ? "cipher final failed" : "bad decrypt"));
    total += len;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

}  // namespace

std::optional<AesCbc::Bytes> AesCbc::Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain,
                                             std::string* error) {
    return Run(true, key, iv, plain, error);
}

std::optional<AesCbc::Bytes> AesCbc::Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher,
                                             std::string* error) {
    return Run(false, key, iv, cipher, error);
}

std::optional<AesCbc::Bytes> AesCbc::RandomBytes(std::size_t count) {
    Bytes out(count);
    // A count of zero skips the generator and gives an empty but present result.
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) return std::nullopt;
    return out;
}

}  // namespace eng
