// The entity sits on `TargetEntity` every frame and goes when it is gone.
// Value component.
#pragma once

#include "engine/ecs/Entity.h"

struct FollowTargetTag {
    eng::Entity TargetEntity;
};
