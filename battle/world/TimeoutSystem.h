// Counts every `Lifetime` down by the frame's scaled time and removes the
// entity once it is 0 or less. The removal goes through the end-of-simulation
// command buffer, so the entity still takes part in the rest of its last
// frame; a lifetime that starts at 0 or less goes at the end of its first.
// Parallel job; the entity's index in the query is the removal's sort key,
// so playback order does not depend on the thread schedule.
#pragma once

#include "battle/world/QuerySystem.h"

class TimeoutSystem : public QuerySystem {
public:
    TimeoutSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;
};
