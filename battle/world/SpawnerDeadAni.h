// The template of the death animation made when the enemy dies.
// Value component.
#pragma once

#include "engine/ecs/Entity.h"

struct SpawnerDeadAni {
    eng::Entity deadAniEntity;
};
