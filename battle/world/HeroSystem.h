// Moves the hero's scene object onto the hero entity every frame, through
// `HeroManager::SyncPos`, while `HeroManager.MoveSwitch` is on; while it is
// off the object stays where it is. Main thread: it moves a scene object.
#pragma once

#include "battle/world/QuerySystem.h"

class HeroSystem : public QuerySystem {
public:
    HeroSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;
};
