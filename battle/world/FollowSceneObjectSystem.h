// Moves each entity with a `FollowSceneObjectTag` onto its scene object every
// frame (the object's world x, y and z), and removes the entity, through the
// end-of-simulation command buffer, once the object is gone. Main thread: it
// reads scene objects.
#pragma once

#include "battle/world/QuerySystem.h"

class FollowSceneObjectSystem : public QuerySystem {
public:
    FollowSceneObjectSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;
};
