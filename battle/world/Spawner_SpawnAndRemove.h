// The template of the bullet a shooting enemy fires.
// Value component.
#pragma once

#include "engine/ecs/Entity.h"

struct Spawner_SpawnAndRemove {
    eng::Entity bulletEntity;
};
