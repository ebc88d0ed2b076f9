// The templates of a damage digit and of the critical-hit marker (the null
// entity for none) spawned when the carrier is hit.
// Value component.
#pragma once

#include "engine/ecs/Entity.h"

struct SpawnerText {
    eng::Entity textEntity;
    eng::Entity critEntity;
};
