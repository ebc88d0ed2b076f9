// The game's own base for scene components: every subclass gets the same
// creation step: cache its transform in mTrans, then GetComp (fetch the
// components it needs), then AddListener (subscribe to what it listens to).
//
// An override of GetComp hides the engine's GetComp<T> lookups in the
// subclass; write `using ZarnBehaviour::GetComp;` there to keep both.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class ZarnBehaviour : public eng::Component {
public:
    using eng::Component::GetComp;

    eng::Transform* mTrans = nullptr;

protected:
    void OnCreate() override;
    virtual void AddListener() {}
    virtual void GetComp() {}
};
