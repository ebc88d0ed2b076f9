// Aes256CBC: AES with a 256-bit key in CBC mode with PKCS#7 padding.
// Key and IV are secrets: they never reach a log or an error text (only
// their lengths do). Encrypt/Decrypt use the current IV for every call;
// EncryptMessage/DecryptMessage give each message its own random IV, sent
// in front of the cipher text, which is what callers should use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Aes256CBC {
public:
    using Bytes = std::vector<std::uint8_t>;

    // A random key and IV until they are set.
    Aes256CBC();
    // Takes key and IV unchanged, without the checks of SetKey/SetIV; a wrong
    // size then fails in Encrypt/Decrypt.
    Aes256CBC(Bytes key, Bytes iv);

    const Bytes& Key() const { return key_; }
    const Bytes& IV() const { return iv_; }
    // Exactly 32 bytes. On failure the message goes to `error` ("Aes Key null",
    // "Aes Key Length: 31 != 32bytes 256bits") and the key is kept.
    bool SetKey(const std::optional<Bytes>& key, std::string* error = nullptr);
    // Exactly 16 bytes ("Aes IV null", "Aes IV Length: 8 != 16bytes 128bits").
    bool SetIV(const std::optional<Bytes>& iv, std::string* error = nullptr);

    // Whole input in one step; the result is a multiple of 16 bytes, at least 16.
    std::optional<Bytes> Encrypt(const Bytes& data, std::string* error = nullptr) const;
    // Fails on a length that is not whole blocks or on bad padding.
    std::optional<Bytes> Decrypt(const Bytes& data, std::string* error = nullptr) const;

    // A fresh random 16-byte IV, then the cipher text of `data` under it.
    std::optional<Bytes> EncryptMessage(const Bytes& data, std::string* error = nullptr) const;
    // The inverse: the first 16 bytes are the IV.
    std::optional<Bytes> DecryptMessage(const Bytes& message, std::string* error = nullptr) const;

private:
    static bool Assign(Bytes& slot, const std::optional<Bytes>& value, const char* name, std::size_t size,
                       std::string* error);

    Bytes key_;
    Bytes iv_;
};
