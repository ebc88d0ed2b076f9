// This scene object follows the entity every frame; for a weapon with a
// `packageID` it is the package, destroyed by the weapon's hit.
// Managed component: created empty, filled by the code that adds it.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/scene/SceneObject.h"

struct FollowEntityTag : eng::ManagedComponent {
    eng::Ref<eng::SceneObject> TargetSceneObject;
};
