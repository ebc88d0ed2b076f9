// EliteBase: the behaviour on an elite's scene object. For now it keeps what
// its spawn gave it and removes its object at death; the elites' own attacks
// come with the boss and elite behaviours.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"

class EliteBase : public eng::Component {
public:
    virtual void Init(float spd, eng::Entity entity);
    virtual void AttackLogic() {}
    virtual void BeHit() {}
    // The elite's death: its scene object goes.
    virtual void Dead();

    float spd = 0;
    eng::Entity entity;
    bool isDead = false;
};
