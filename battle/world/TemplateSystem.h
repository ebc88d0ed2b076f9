// Keeps the scene object of every `TemplateTag` on its entity: each frame the
// object's position becomes the entity's translation. An entity whose object
// is gone is passed over and stays. Main thread: it moves scene objects.
#pragma once

#include "battle/world/QuerySystem.h"

class TemplateSystem : public QuerySystem {
public:
    TemplateSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

protected:
    void OnUpdate() override;
};
