// Keeps each entity with a `FollowTargetTag` on its target entity (the
// target's whole translation), and removes it, through the end-of-simulation
// command buffer, once the target no longer exists. A rider on an enemy so
// goes one frame after the enemy. Main thread.
#pragma once

#include "battle/world/QuerySystem.h"

class FollowTargetSystem : public QuerySystem {
public:
    FollowTargetSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;
};
