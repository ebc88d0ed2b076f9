// The message-dispatch vocabulary: the base of every message record, with the
// sent and handled flags a dispatcher sets. Records are pooled (ObjectPool),
// so Clear must bring one back to its fresh state.
#pragma once

namespace eng {

class Message {
public:
    virtual ~Message() = default;

    bool IsSent() const { return sent_; }
    bool IsHandled() const { return handled_; }
    void SetSent(bool sent) { sent_ = sent; }
    void SetHandled(bool handled) { handled_ = handled; }

    // Back to a fresh record; a subclass clears its own fields and calls this.
    virtual void Clear();

private:
    bool sent_ = false;
    bool handled_ = false;
};

}  // namespace eng
