// Removes boss-arena fence posts: a post marked `DeadBySystem` (the clearing
// of the field) gets HP 0 and goes; any other post goes once its HP is 0. No
// death animation, stone or kill count. Parallel job after the hit
// resolution; removals through the end-of-simulation command buffer with the
// entity's index in the query as sort key.
#pragma once

#include "battle/world/EnemyComponent.h"
#include "battle/world/QuerySystem.h"

class FenceCheckSystem : public QuerySystem {
public:
    FenceCheckSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

    // One post's check: true when it is to go (its HP is then 0 or below).
    static bool Check(EnemyComponent& fence);

protected:
    void OnUpdate() override;
};
