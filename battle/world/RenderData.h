// One visible sprite of a frame, as the sprite renderer's culling job copies
// it from the entity's translation and sprite record.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

struct RenderData {
    eng::Entity entity;
    eng::Vec3 position{0.0f};
    glm::mat4 matrix{0.0f};
    eng::Vec4 uv{0.0f};
    std::int32_t matIndex = 0;
    eng::Vec4 color{0.0f};
};
