/*
 * Checks how messages are cut out of a byte stream and how they are written to one. The receive
 * tests feed a session in chosen chunks and compare what OnReceived raises; the send test drives a
 * packer from Reset through WriteBuffer and ConfirmWriteLength until it reports completion.
 * LengthPacker puts a four-byte little-endian length before each payload, while BasePacker adds
 * nothing, so its message boundaries are those of the receive calls.
 */
#include "engine/log/Log.h"
#include "server/dormant/BasePacker.h"
#include "server/dormant/LengthPacker.h"
#include "server/dormant/TcpSession.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the framed bytes from the packer itself, so the receive tests do not repeat the layout of
// the head.
Bytes Frame(const Bytes& payload) {
    LengthPacker p;
    p.Reset(payload);
    return p.GetBuffer();
}

Bytes Payload(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    // 31 is odd, so the values pass through all 256 bytes before they repeat, and another seed
    // shifts the pattern.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + i * 31);
    return b;
}

// A session without a socket: only its receive path is used.
struct Receiver {
    std::shared_ptr<TcpSession> session;
    std::vector<Bytes> got;

    explicit Receiver(std::unique_ptr<IPacker> packer)
        : session(std::make_shared<TcpSession>(nullptr, std::make_unique<BasePacker>(), std::move(packer))) {
        // The handler holds this, so a Receiver must stay where it was built while data is fed to
        // it.
        session->OnReceived.Add([this](std::shared_ptr<ISession>, const Bytes& m) { got.push_back(m); });
    }
    // Delivers the listed chunks, then the rest in one call: 10 bytes with cuts {3, 3} arrive as
    // 3, 3 and 4. It stops at the first chunk the session refuses.
    bool Feed(const Bytes& stream, const std::vector<std::size_t>& cuts, std::string* error = nullptr) {
        std::size_t at = 0;
        for (std::size_t cut : cuts) {
            const std::size_t n = std::min(cut, stream.size() - at);
            if (!session->Receive(stream.data() + at, static_cast<int>(n), error)) return false;
            at += n;
        }
        // When the cuts used up the stream, no further empty Receive is made.
        return at == stream.size() || session->Receive(stream.data() + at, static_cast<int>(stream.size() - at), error);
    }
};

TEST(LengthFraming, SplitsAndJoinsAcrossAnyChunkBoundaries) {
    // The empty messages must be reported too, although no payload follows their heads; the last
    // one ends the stream right after its head.
    const std::vector<Bytes> messages = {Payload(5, 1), {}, Payload(1, 2), Payload(3000, 3), Payload(4, 4), {}};
    Bytes stream;
    for (const auto& m : messages) {
        const Bytes f = Frame(m);
        stream.insert(stream.end(), f.begin(), f.end());
    }
    struct Case {
        const char* name;
        std::vector<std::size_t> cuts;
    };
    // The first frame is 4 + 5 = 9 bytes. With {9, 5, 100} the second chunk therefore holds the
    // empty message's head and one byte of the head after it.
    std::vector<Case> cases = {
        {"all at once", {}},
        {"byte by byte", std::vector<std::size_t>(stream.size(), 1)},
        {"head split 1+3", {1, 3}},
        {"head split 3+1, payload in pieces", {3, 1, 2, 2, 1}},
        {"head and part of the next", {9, 5, 100}},
    };
    // The fixed seed gives the same cuts on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 20; ++i) {
        Case c{"random", {}};
        for (std::size_t left = stream.size(); left > 0;) {
            const std::size_t n = std::min<std::size_t>(left, 1 + rng() % 700);
            c.cuts.push_back(n);
            left -= n;
        }
        cases.push_back(c);
    }
    for (const auto& c : cases) {
        Receiver r(std::make_unique<LengthPacker>());
        ASSERT_TRUE(r.Feed(stream, c.cuts)) << c.name;
        EXPECT_EQ(r.got, messages) << c.name;
    }
}

TEST(LengthFraming, RejectsBadHeads) {
    struct Case {
        const char* name;
        Bytes head;
        std::vector<std::size_t> cuts;
        const char* reason;
    };
    // Heads are read as signed little-endian: e9 03 00 00 is 0x3e9 = 1001. The split case arrives
    // as 2, 1 and 1 bytes, and its value is known only with the last of them.
    const Case cases[] = {
        {"negative", {0xff, 0xff, 0xff, 0xff}, {}, "length head -1 outside 0..1000"},
        {"above the maximum", {0xe9, 0x03, 0x00, 0x00}, {}, "length head 1001 outside 0..1000"},
        {"negative, split", {0x00, 0x00, 0x00, 0x80}, {2, 1}, "length head -2147483648 outside"},
    };
    for (const auto& c : cases) {
        Receiver r(std::make_unique<LengthPacker>(1000));
        std::string error;
        EXPECT_FALSE(r.Feed(c.head, c.cuts, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(r.got.empty());
    }
    // The limit is inclusive and counts the payload alone, as this frame is 1004 bytes long.
    Receiver atMax(std::make_unique<LengthPacker>(1000));
    ASSERT_TRUE(atMax.Feed(Frame(Payload(1000, 0)), {}));
    EXPECT_EQ(atMax.got.size(), 1u);
}

TEST(LengthFraming, DefaultPackerTakesEachReceiveAsOneMessage) {
    Receiver r(std::make_unique<BasePacker>());
    const Bytes stream = Payload(10, 9);
    ASSERT_TRUE(r.Feed(stream, {3, 3}));
    ASSERT_EQ(r.got.size(), 3u);
    EXPECT_EQ(r.got[0], Bytes(stream.begin(), stream.begin() + 3));
    EXPECT_EQ(r.got[2], Bytes(stream.begin() + 6, stream.end()));
}

// Writes a message the way the send path does: slices of at most `block`,
// with the socket taking `accept(n)` of each.
template <class Accept>
std::vector<int> Drain(IPacker& packer, int block, Accept accept, Bytes* wire) {
    std::vector<int> sends;
    std::vector<std::uint8_t> slice(static_cast<std::size_t>(block));
    // accept has to take at least one byte of each slice, or the loop makes no progress.
    while (!packer.IsWriteCompleted()) {
        int count = 0;
        packer.WriteBuffer(slice.data(), 0, block, count);
        int sent = accept(count);
        wire->insert(wire->end(), slice.begin(), slice.begin() + sent);
        // Stored before ConfirmWriteLength, which counts sent down to 0 as it takes the bytes.
        sends.push_back(sent);
        packer.ConfirmWriteLength(sent);
        EXPECT_EQ(sent, 0);
    }
    return sends;
}

TEST(LengthFraming, SendsInBlocksAndResumesShortSends) {
    const Bytes message = Payload(3000, 5);
    const auto all = [](int n) { return n; };

    BasePacker plain;
    plain.Reset(message);
    Bytes wire;
    EXPECT_EQ(Drain(plain, 1024, all, &wire), (std::vector<int>{1024, 1024, 952}));
    EXPECT_EQ(wire, message);

    LengthPacker framed;
    framed.Reset(message);
    wire.clear();
    // The head is part of the stream, so 3004 bytes split into 1024 + 1024 + 956.
    EXPECT_EQ(Drain(framed, 1024, all, &wire), (std::vector<int>{1024, 1024, 956}));
    EXPECT_EQ(wire.size(), 3004u);
    EXPECT_EQ(wire, Frame(message));

    LengthPacker shortSends;
    shortSends.Reset(message);
    wire.clear();
    // Only 700 of the 1024 offered bytes go out, so the next slice must start at byte 700;
    // starting at 1024 would lose 324 bytes.
    const auto sends = Drain(
        shortSends, 1024, [](int n) { return std::min(n, 700); }, &wire);
    EXPECT_EQ(sends.front(), 700);
    EXPECT_EQ(wire, Frame(message));

    LengthPacker empty;
    empty.Reset(Bytes{});
    wire.clear();
    Drain(empty, 1024, all, &wire);
    EXPECT_EQ(wire, (Bytes{0, 0, 0, 0}));
}

}  // namespace
