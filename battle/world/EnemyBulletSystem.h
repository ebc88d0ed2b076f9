// EnemyBulletSystem: an enemy bullet within 0.3 of the hero hurts it for a
// third of its damage, straight through HeroBase::HpChange, and goes; one
// within 0.2 of any weapon, or a screen height from the hero, goes unharmed.
// Main thread.
#pragma once

#include "engine/ecs/System.h"
#include "battle/world/WeaponReachGrid.h"
#include <vector>

class EnemyBulletSystem : public eng::System {
public:
    EnemyBulletSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::Query weapons_;
    WeaponReachGrid grid_;
    std::vector<eng::Vec2> centres_;
};
