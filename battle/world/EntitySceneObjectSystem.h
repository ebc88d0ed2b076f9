// Timed pairs of an entity and the scene object that shows it: with `desSelf`
// set, `destroyTime` counts down by the frame's scaled time and, once it is 0
// or less, the scene object is destroyed at once and the entity through the
// end-of-simulation command buffer. Pairs without `desSelf` belong to the
// code that made them. Main thread: it destroys scene objects.
#pragma once

#include "battle/world/QuerySystem.h"

#include <vector>

class EntitySceneObjectSystem : public QuerySystem {
public:
    EntitySceneObjectSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;

private:
    std::vector<eng::Entity> entities_;
};
