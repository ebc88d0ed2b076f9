// The scene object shown for an entity that has no sprite of its own, moved
// onto the entity every frame. (`template` is a C++ keyword, hence the
// trailing underscore.)
// Managed component: created empty, filled by the code that adds it.
#pragma once

#include "engine/ecs/ComponentType.h"
#include "engine/scene/SceneObject.h"

struct TemplateTag : eng::ManagedComponent {
    eng::Ref<eng::SceneObject> template_;
};
