// One recorded instanced draw: a mesh's submesh, drawn once per matrix with
// the material's sheet and the per-instance property arrays.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/InstancedMaterial.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/InstancedProperties.h"

namespace eng {

struct InstancedDraw {
    const InstancedMesh* mesh = nullptr;
    int submesh = 0;
    std::shared_ptr<const InstancedMaterial> material;
    std::vector<glm::mat4> matrices;
    InstancedProperties properties;

    int InstanceCount() const { return static_cast<int>(matrices.size()); }
};

}  // namespace eng
