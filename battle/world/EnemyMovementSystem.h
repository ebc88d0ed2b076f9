// EnemyMovementSystem: walks every chasing enemy toward the hero, or toward
// the decoy once the pass has met an enemy within 1.5 of it, at 0.05 units a
// second per unit of speed; carries out knock-back, one-frame stops, slows,
// gravity pulls and being carried, and pins the type-11 turret to its spawn
// point. Main thread (it reads the managers and other entities).
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

class EnemyMovementSystem : public eng::System {
public:
    EnemyMovementSystem();

    // The pass's chase target after meeting an entity at `pos` (the decoy
    // rule): the decoy from the first entity near it on.
    static eng::Vec3 ChaseTarget(eng::Vec3 current, eng::Vec3 pos, eng::Vec3 decoy, bool& onDecoy);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
