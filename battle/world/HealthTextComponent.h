// Declared, never attached.
// Managed component: created empty, filled by the code that adds it.
#pragma once

#include <cstdint>

#include "engine/ecs/ComponentType.h"
#include "engine/scene/SceneObject.h"

struct HealthTextComponent : eng::ManagedComponent {
    std::int32_t value = 0;
    eng::Ref<eng::Component> text;
};
