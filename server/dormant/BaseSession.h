// BaseSession: a connection's send queue and packers. Sends go one at a
// time (IsSending flips only by atomic exchange); socket work runs on the
// client's socket thread through EveSend and EveClose.
#pragma once

#include "server/dormant/IPacker.h"
#include "server/dormant/ISession.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

class BaseSession : public ISession, public std::enable_shared_from_this<BaseSession> {
public:
    BaseSession(std::unique_ptr<asio::ip::tcp::socket> socket, std::unique_ptr<IPacker> sendPacker,
                std::unique_ptr<IPacker> receivePacker);
    ~BaseSession() override;

    const std::string& SessionId() const override { return sessionId_; }
    asio::ip::tcp::socket* Socket() const override { return socket_.get(); }
    IoEventArgs* SendEventArgs() const override { return sendEventArgs_.load(); }
    void SetSendEventArgs(IoEventArgs* args) override { sendEventArgs_.store(args); }
    IoEventArgs* ReceiveEventArgs() const override { return receiveEventArgs_.load(); }
    void SetReceiveEventArgs(IoEventArgs* args) override { receiveEventArgs_.store(args); }
    bool IsConnect() const override { return isConnect_; }

    void Send(Bytes data) override;
    void Close() override;

    // Socket-thread steps, called by the client.
    // Fills `args` with the next bytes to send (at most `blockSize`); 0 when
    // nothing is left, in which case IsSending is cleared.
    virtual int Send(IoEventArgs& args, int blockSize);
    virtual void SendConfirm(IoEventArgs& args, int sent);
    // Cuts received bytes into messages and raises OnReceived for each; false
    // (reason in `error`) when the peer broke the framing.
    virtual bool Receive(const std::uint8_t* data, int count, std::string* error);
    virtual void Disconnected();

    // Points at the client's send routine (session) and close routine (I/O object).
    std::function<void(std::shared_ptr<BaseSession>)> EveSend;
    std::function<void(IoEventArgs*)> EveClose;

    // Set once by whoever starts the close, so a session closes once.
    bool BeginClose() { return !closing_.exchange(true); }
    std::unique_ptr<asio::ip::tcp::socket> TakeSocket() { return std::move(socket_); }

protected:
    std::atomic<int> IsSending{0};
    std::mutex queueMutex_;
    std::deque<Bytes> SendQueue;
    std::unique_ptr<IPacker> SendPacker;
    std::unique_ptr<IPacker> ReceivePacker;

private:
    std::optional<Bytes> Dequeue();

    std::string sessionId_;
    std::unique_ptr<asio::ip::tcp::socket> socket_;
    std::atomic<bool> isConnect_{true};
    std::atomic<bool> closing_{false};
    bool hasMessage_ = false;  // the send packer holds a message being sent
    std::atomic<IoEventArgs*> sendEventArgs_{nullptr};
    std::atomic<IoEventArgs*> receiveEventArgs_{nullptr};
};
