// Keeps every entity tagged `FollowTag` on the hero: its translation becomes
// the hero's x and y at z 5. The hero's position is read once a frame, before
// the job runs; without a hero manager nothing moves. Parallel job; each
// iteration writes only its own translation.
#pragma once

#include "battle/world/QuerySystem.h"

class FollowPlayerSystem : public QuerySystem {
public:
    static constexpr float kFollowerZ = 5.0f;

    FollowPlayerSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;
};
