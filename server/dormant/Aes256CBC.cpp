/*
 * Wraps the engine's AES-CBC routines around a stored key and IV. Encrypt and Decrypt work under
 * the stored IV, so both sides must hold the same one; EncryptMessage and DecryptMessage share
 * only the key and carry the IV inside the message. Failures return false or nullopt, with a
 * reason for callers that pass an error string.
 */
#include "server/dormant/Aes256CBC.h"

#include "engine/net/AesCbc.h"

#include <string>

namespace {

// The constant false lets a check report and fail in one return statement; with a null `error` the
// message is dropped.
bool Reject(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

Aes256CBC::Aes256CBC() {
    key_ = eng::AesCbc::RandomBytes(eng::AesCbc::kKeySize).value_or(Bytes(eng::AesCbc::kKeySize, 0));
    iv_ = eng::AesCbc::RandomBytes(eng::AesCbc::kBlockSize).value_or(Bytes(eng::AesCbc::kBlockSize, 0));
}

Aes256CBC::Aes256CBC(Bytes key, Bytes iv) : key_(std::move(key)), iv_(std::move(iv)) {}

// Stores `value` when it is exactly `size` bytes; the message names only the length.
bool Aes256CBC::Assign(Bytes& slot, const std::optional<Bytes>& value, const char* name, std::size_t size,
                       std::string* error) {
    if (!value) return Reject(error, std::string("Aes ") + name + " null");
    if (value->size() != size)
        return Reject(error, std::string("Aes ") + name + " Length: " + std::to_string(value->size()) +
                                 " != " + std::to_string(size) + "bytes " + std::to_string(size * 8) + "bits");
    slot = *value;
    return true;
}

bool Aes256CBC::SetKey(const std::optional<Bytes>& key, std::string* error) {
    return Assign(key_, key, "Key", eng::AesCbc::kKeySize, error);
}

bool Aes256CBC::SetIV(const std::optional<Bytes>& iv, std::string* error) {
    return Assign(iv_, iv, "IV", eng::AesCbc::kBlockSize, error);
}

std::optional<Aes256CBC::Bytes> Aes256CBC::Encrypt(const Bytes& data, std::string* error) const {
    return eng::AesCbc::Encrypt(key_, iv_, data, error);
}

std::optional<Aes256CBC::Bytes> Aes256CBC::Decrypt(const Bytes& data, std::string* error) const {
    return eng::AesCbc::Decrypt(key_, iv_, data, error);
}

std::optional<Aes256CBC::Bytes> Aes256CBC::EncryptMessage(const Bytes& data, std::string* error) const {
    // A new IV makes equal plaintexts encrypt differently under the same key. The stored iv_ is
    // neither used nor changed.
    auto iv = eng::AesCbc::RandomBytes(eng::AesCbc::kBlockSize);
    if (!iv) {
        if (error) *error = "no random IV available";
        return std::nullopt;
    }
    auto cipher = eng::AesCbc::Encrypt(key_, *iv, data, error);
    if (!cipher) return std::nullopt;
    // The IV buffer grows into the whole message: 20 bytes of data pad to 32, so the result is 16
    // + 32 = 48 bytes.
    iv->insert(iv->end(), cipher->begin(), cipher->end());
    return iv;
}

std::optional<Aes256CBC::Bytes> Aes256CBC::DecryptMessage(const Bytes& message, std::string* error) const {
    // Even empty data pads to one block, so the shortest message is 16 + 16 = 32 bytes. This check
    // also keeps `split` within the buffer.
    if (message.size() < 2 * eng::AesCbc::kBlockSize) {
        if (error) *error = "message shorter than an IV and one block";
        return std::nullopt;
    }
    const auto split = message.begin() + eng::AesCbc::kBlockSize;
    return eng::AesCbc::Decrypt(key_, Bytes(message.begin(), split), Bytes(split, message.end()), error);
}
