// The elite's scene object (its transform is the one meant); the elite's hit
// body is moved onto it every frame and its death goes through it.
// Managed component: created empty, filled by the code that adds it.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/scene/SceneObject.h"

struct EliteTag : eng::ManagedComponent {
    eng::Ref<eng::SceneObject> eliteTrans;
};
