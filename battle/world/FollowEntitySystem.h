// Moves each `FollowEntityTag` scene object onto its entity every frame (x, y
// and z of the translation). Once the object is gone the entity simply stops
// moving it. Main thread: it moves scene objects.
#pragma once

#include "battle/world/QuerySystem.h"

class FollowEntitySystem : public QuerySystem {
public:
    FollowEntitySystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;
};
