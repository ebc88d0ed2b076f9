// The experience stone dropped when the death animation ends (the null entity
// for no drop).
// Value component.
#pragma once

#include "engine/ecs/Entity.h"

struct SpawnerExp {
    eng::Entity expEntity;
};
