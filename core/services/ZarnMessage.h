// The framework's pooled message record, with the transform it is aimed at
// (nothing sends one yet).
#pragma once

#include "engine/message/Message.h"
#include "engine/message/ObjectPool.h"
#include "engine/scene/Transform.h"

class ZarnMessage : public eng::Message {
public:
    eng::Transform* tarTrans = nullptr;

    static eng::ObjectPool<ZarnMessage> sPool;  // 40 records, grows by 10

    // A record from the pool, its sent and handled flags cleared.
    static ZarnMessage* Allocate();
    void Clear() override;
    // Clears the record, marks it sent and handled and returns it to the pool.
    static void Release(ZarnMessage* rMessage);
    // The same for any message; only a ZarnMessage goes back to the pool.
    static void Release(eng::Message* rMessage);
};
