// Tooth: a W009 bite. It grows in at its slot beside the hero, shakes while
// it waits its turn (slot x 0.5 s), then chases the nearest living enemy at
// 5 units per second and bites it; at level 6 it jumps on and drinks. A
// tooth whose target dies does not look for another. Gone 4 s after it
// appeared, whatever it was doing.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

#include <array>

namespace eng {
class EntityManager;
}

class Tooth : public eng::Component {
public:
    eng::EntityManager* entityManager = nullptr;
    eng::Entity targetEntity;
    eng::Entity dmgEntity;
    int lv = 0;
    int dmg = 0;
    bool isMaxLv = false;
    std::array<float, 5> initScaleZ{1, 1, -1, 1, -1};
    eng::Vec2 TargetEntityPos{999, 999};
    eng::Vec3 initScale{1, 1, 1};
    eng::TweenPtr tc;
    eng::TweenPtr shakeTween;

    void Init(eng::EntityManager& em, int index, eng::Entity dmgTemplate, int lv, int dmg, bool isMax);
    void beginLogic();
    void disappear();
    bool Chasing() const { return chasing_; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void FindTarget();
    void Bite();
    bool chasing_ = false;
    bool gone_ = false;
};
