// The scene object that shows this entity (it may have none). With `desSelf`
// set, both go once `destroyTime` has counted down to 0.
// Managed component: created empty, filled by the code that adds it.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/scene/SceneObject.h"

struct EntitySceneObjectComponent : eng::ManagedComponent {
    eng::Ref<eng::SceneObject> sceneObject;
    bool desSelf = false;
    float destroyTime = 0.0f;
};
