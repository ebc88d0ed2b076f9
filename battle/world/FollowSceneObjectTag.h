// The entity follows this scene object every frame and goes once it is gone.
// Managed component: created empty, filled by the code that adds it.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/scene/SceneObject.h"

struct FollowSceneObjectTag : eng::ManagedComponent {
    eng::Ref<eng::SceneObject> TargetSceneObject;
};
