/*
 * Checks AES-256-CBC encryption against a published vector and by round trips, and pins how bad
 * keys, IVs and cipher texts are refused. Encrypt and Decrypt work with the key and IV held by the
 * object, while EncryptMessage puts a new IV in front of its output for DecryptMessage to read
 * back. Failure shows as false or an empty optional, with the reason in an error string the caller
 * may leave out.
 */
#include "server/dormant/Aes256CBC.h"

#include <gtest/gtest.h>

namespace {

using Bytes = Aes256CBC::Bytes;

// Counts up from start and wraps at 256, so Seq(1000, 7) runs 7 to 255 and goes on from 0.
Bytes Seq(std::size_t n, std::uint8_t start = 0) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(start + i);
    return b;
}

TEST(Aes256CBC, MatchesKnownCipherText) {
    // NIST SP 800-38A F.2.5, first block (the padding block follows).
    const Bytes key = {0x60, 0x3d, 0xeb, 0x10, 0x15, 0xca, 0x71, 0xbe, 0x2b, 0x73, 0xae, 0xf0, 0x85, 0x7d, 0x77, 0x81,
                       0x1f, 0x35, 0x2c, 0x07, 0x3b, 0x61, 0x08, 0xd7, 0x2d, 0x98, 0x10, 0xa3, 0x09, 0x14, 0xdf, 0xf4};
    const Bytes plain = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                         0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
    const Bytes first = {0xf5, 0x8c, 0x4c, 0x04, 0xd6, 0xe5, 0xf1, 0xba,
                         0x77, 0x9e, 0xab, 0xfb, 0x5f, 0x7b, 0xfb, 0xd6};
    // Seq(16) is 00 to 0f, the IV this vector is defined for; another one would change the first
    // block.
    Aes256CBC aes(key, Seq(16));
    const auto cipher = aes.Encrypt(plain);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16), first);
    EXPECT_EQ(aes.Decrypt(*cipher), plain);
}

TEST(Aes256CBC, RoundTripsAndPadsToWholeBlocks) {
    Aes256CBC aes(Seq(32, 1), Seq(16, 100));
    // Padding adds 1 to 16 bytes, so the size is (n / 16 + 1) * 16: 15 gives 16, 16 gives 32 and
    // 1000 gives 63 * 16 = 1008.
    const std::pair<std::size_t, std::size_t> sizes[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {1000, 1008}};
    for (const auto& [in, out] : sizes) {
        const Bytes plain = Seq(in, 7);
        const auto cipher = aes.Encrypt(plain);
        ASSERT_TRUE(cipher) << in;
        EXPECT_EQ(cipher->size(), out) << in;
        EXPECT_EQ(aes.Decrypt(*cipher), plain) << in;
    }
}

TEST(Aes256CBC, KeyAndIvChecksKeepTheOldValue) {
    Aes256CBC aes;
    EXPECT_EQ(aes.Key().size(), 32u);
    EXPECT_EQ(aes.IV().size(), 16u);
    const Bytes key = aes.Key();
    const Bytes iv = aes.IV();
    struct Case {
        bool isKey;
        std::optional<Bytes> value;
        const char* message;
    };
    const Case cases[] = {
        {true, std::nullopt, "Aes Key null"},
        {true, Seq(31), "Aes Key Length: 31 != 32bytes 256bits"},
        {true, Seq(0), "Aes Key Length: 0 != 32bytes 256bits"},
        {false, std::nullopt, "Aes IV null"},
        {false, Seq(8), "Aes IV Length: 8 != 16bytes 128bits"},
        {false, Seq(32), "Aes IV Length: 32 != 16bytes 128bits"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so a message left by the previous case cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(c.isKey ? aes.SetKey(c.value, &error) : aes.SetIV(c.value, &error));
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(aes.Key(), key);
    EXPECT_EQ(aes.IV(), iv);
    EXPECT_TRUE(aes.SetKey(Seq(32)));
    EXPECT_TRUE(aes.SetIV(Seq(16)));
    EXPECT_EQ(aes.Key(), Seq(32));
}

TEST(Aes256CBC, DecryptRejectsBrokenCipherText) {
    Aes256CBC aes(Seq(32), Seq(16));
    std::string error;
    // 15 bytes are no whole number of 16-byte blocks.
    EXPECT_FALSE(aes.Decrypt(Seq(15), &error));
    EXPECT_FALSE(error.empty());
    // Key, IV and text are fixed, so the changed block decrypts to the same garbled padding on
    // each run.
    auto cipher = *aes.Encrypt(Seq(5));
    cipher.back() ^= 0x01;  // the last byte decides the padding
    EXPECT_FALSE(aes.Decrypt(cipher));
    // A wrong-sized key given to the constructor fails on use, not silently.
    Aes256CBC shortKey(Seq(10), Seq(16));
    EXPECT_FALSE(shortKey.Encrypt(Seq(3), &error));
    EXPECT_EQ(error, "AES key must be 32 bytes");
}

TEST(Aes256CBC, EachMessageGetsAFreshIv) {
    Aes256CBC aes(Seq(32), Seq(16));
    const Bytes plain = Seq(20);
    const auto a = aes.EncryptMessage(plain);
    const auto b = aes.EncryptMessage(plain);
    ASSERT_TRUE(a && b);
    // 16 bytes of IV, then 20 bytes of text padded to 32.
    EXPECT_EQ(a->size(), 16u + 32u);
    EXPECT_NE(Bytes(a->begin(), a->begin() + 16), Bytes(b->begin(), b->begin() + 16));
    EXPECT_NE(*a, *b);
    EXPECT_EQ(aes.DecryptMessage(*a), plain);
    EXPECT_EQ(aes.DecryptMessage(*b), plain);
    EXPECT_EQ(aes.IV(), Seq(16));  // the held IV is left alone
    // 16 bytes hold an IV and no cipher block; even an empty text would come to 32.
    EXPECT_FALSE(aes.DecryptMessage(Seq(16)));
}

}  // namespace
