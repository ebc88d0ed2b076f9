/*
 * Lends out message records from one static pool and takes them back, resetting their state on
 * both sides.
 */
#include "core/services/ZarnMessage.h"

eng::ObjectPool<ZarnMessage> ZarnMessage::sPool(40, 10);

ZarnMessage* ZarnMessage::Allocate() {
    ZarnMessage* message = sPool.Allocate();
    message->SetSent(false);
    message->SetHandled(false);
    return message;
}

void ZarnMessage::Clear() {
    eng::Message::Clear();
    tarTrans = nullptr;
}

void ZarnMessage::Release(ZarnMessage* rMessage) {
    if (!rMessage) return;
    rMessage->Clear();
    rMessage->SetSent(true);
    rMessage->SetHandled(true);
    // Must come last: once back in the pool, the record may be handed to another caller.
    sPool.Release(rMessage);
}

void ZarnMessage::Release(eng::Message* rMessage) {
    if (!rMessage) return;
    // The object's real type decides; the typed pointer then selects the other overload, so this
    // does not call itself.
    if (auto* own = dynamic_cast<ZarnMessage*>(rMessage)) {
        Release(own);
        return;
    }
    rMessage->Clear();
    rMessage->SetSent(true);
    rMessage->SetHandled(true);
}
