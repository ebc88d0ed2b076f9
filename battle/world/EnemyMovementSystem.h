// EnemyMovementSystem: walks every chasing enemy toward the hero, or toward
// the decoy once the pass has met an enemy within 1.5 of it, at 0.05 units a
// second per unit of speed; carries out knock-back, one-frame stops, slows,
// gravity pulls and being carried, and pins the type-11 turret to its spawn
// point. On the job pool while no decoy is out (each enemy's step is then its
// own); with one, in the walk's order on the main thread.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <cstdint>
#include <vector>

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
    eng::JobGrain grain_;
    // The enemies a carrier takes along this frame, by their place in the walk.
    struct Follower {
        std::int32_t place;
        eng::Entity enemy;
    };
    std::vector<Follower> followers_;
    tbb::enumerable_thread_specific<std::vector<Follower>> found_;
};
