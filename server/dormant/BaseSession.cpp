/*
 * Queues outgoing messages and feeds them to the socket in blocks, and turns received bytes back
 * into messages. The public Send only queues and, if no send is running, starts one through
 * EveSend; the blockwise Send and SendConfirm then drain the queue through SendPacker. Receive
 * pushes bytes through ReceivePacker and raises OnReceived. SendQueue is guarded by queueMutex_,
 * while the packers have no lock and belong to the socket thread.
 */
#include "server/dormant/BaseSession.h"

#include "engine/net/AesCbc.h"

#include <cstdio>

namespace {

// A random version-4 GUID, as text.
std::string NewSessionId() {
    auto b = eng::AesCbc::RandomBytes(16).value_or(std::vector<std::uint8_t>(16, 0));
    // Bytes 6 and 8 carry the version and variant bits, so a random 0xab in byte 6 becomes 0x4b.
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);
    char text[37];
    std::snprintf(text, sizeof(text), "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return text;
}

}  // namespace

BaseSession::BaseSession(std::unique_ptr<asio::ip::tcp::socket> socket, std::unique_ptr<IPacker> sendPacker,
                         std::unique_ptr<IPacker> receivePacker)
    : SendPacker(std::move(sendPacker)),
      ReceivePacker(std::move(receivePacker)),
      sessionId_(NewSessionId()),
      socket_(std::move(socket)) {}

BaseSession::~BaseSession() = default;

void BaseSession::Send(Bytes data) {
    if (!isConnect_) return;
    {
        std::lock_guard lock(queueMutex_);
        SendQueue.push_back(std::move(data));
    }
    // Only the caller that changes the flag from 0 to 1 starts a send; the others rely on the
    // running one to pick up their message.
    if (IsSending.exchange(1) == 0 && EveSend) EveSend(shared_from_this());
}

void BaseSession::Close() {
    if (EveClose) EveClose(receiveEventArgs_.load());
}

std::optional<ISession::Bytes> BaseSession::Dequeue() {
    std::lock_guard lock(queueMutex_);
    if (SendQueue.empty()) return std::nullopt;
    Bytes front = std::move(SendQueue.front());
    SendQueue.pop_front();
    return front;
}

int BaseSession::Send(IoEventArgs& args, int blockSize) {
    while (!hasMessage_ || SendPacker->IsWriteCompleted()) {
        auto next = Dequeue();
        if (!next) {
            hasMessage_ = false;
            IsSending.store(0);
            // A message queued after the failed dequeue but before the flag
            // cleared found the flag set and did not start a send: look again.
            {
                std::lock_guard lock(queueMutex_);
                if (SendQueue.empty()) return 0;
            }
            if (IsSending.exchange(1) != 0) return 0;  // another sender took over
            continue;
        }
        SendPacker->Reset(std::move(next));
        hasMessage_ = true;
    }
    int count = 0;
    SendPacker->WriteBuffer(args.Buffer, args.Offset, args.Offset + std::min(blockSize, args.Count), count);
    return count;
}

void BaseSession::SendConfirm(IoEventArgs&, int sent) { SendPacker->ConfirmWriteLength(sent); }

bool BaseSession::Receive(const std::uint8_t* data, int count, std::string* error) {
    int position = 0;
    while (position < count) {
        if (!ReceivePacker->ReadBuffer(data, position, count, error)) return false;
        // An incomplete message stays in the packer, and the next Receive continues it.
        if (!ReceivePacker->IsReadCompleted()) break;
        // Copied out before Reset, which drops the packer's data; resetting before the event
        // leaves the packer ready for the next message.
        const Bytes message = *ReceivePacker->Data();
        ReceivePacker->Reset(std::nullopt);
        OnReceived.Raise(shared_from_this(), message);
    }
    return true;
}

void BaseSession::Disconnected() {
    // Cleared first so that a Send made from an OnDisconnected handler returns without queueing.
    isConnect_ = false;
    OnDisconnected.Raise(shared_from_this());
    socket_.reset();
    sendEventArgs_.store(nullptr);
    receiveEventArgs_.store(nullptr);
    std::lock_guard lock(queueMutex_);
    SendQueue.clear();
}
