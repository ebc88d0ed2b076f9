// ExplosionFx: one of hero 11's pooled explosions.
#pragma once

#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
}

class ExplosionFx {
public:
    float DesTime = 0;  // seconds until it is hidden
    float AtkTime = 0;  // seconds until it hits
    bool IsAtk = false;
    eng::Ref<eng::SceneObject> obj;

    // Free for reuse: the object is gone or hidden.
    bool Free() const;
};
