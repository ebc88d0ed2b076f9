// The boss's scene object (its transform is the one meant); the boss's hit body
// is moved onto it every frame.
// Managed component: created empty, filled by the code that adds it.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/scene/SceneObject.h"

struct BossTag : eng::ManagedComponent {
    eng::Ref<eng::SceneObject> bossTrans;
};
