// MoveWeapon: one of hero 11's pooled bombs.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
}

class MoveWeapon {
public:
    eng::Entity entity;   // its damage entity, kept while it lives
    float MoveTime = 0;   // seconds of flight left
    eng::Ref<eng::SceneObject> obj;
    eng::Vec3 moveDir{0, 0, 0};

    // Free for reuse: the object is gone or hidden.
    bool Free() const;
};
