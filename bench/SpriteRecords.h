// Shared by the benchmarks that draw a crowd: a sprite record of the usual
// shape and the quad and placeholder materials the renderer draws with.
#pragma once

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/render/InstancedMaterial.h"
#include "engine/render/InstancedMesh.h"

#include <memory>
#include <random>
#include <vector>

namespace benchsprites {

inline SpriteSheetAnimation_Data Record(int frames, int matIndex, std::mt19937& rng) {
    SpriteSheetAnimation_Data d;
    d.frameCount = frames;
    d.frameTimerCD = 6;
    d.UvGrid_X = 8;
    d.UvGrid_Y = 8;
    d.flip = rng() % 2 ? 1 : -1;
    d.currentFrame = static_cast<int>(rng() % static_cast<unsigned>(frames));
    d.scaleX = d.scaleY = 0.5f;
    d.matIndex = matIndex;
    d.color = eng::kWhite;
    d.mQuaternion = glm::quat(1, 0, 0, 0);
    return d;
}

// Six sheets: three of enemies, weapon visuals, exp stones, damage digits.
struct DrawSources {
    eng::InstancedMesh quad = eng::InstancedMesh::Quad();
    std::vector<std::shared_ptr<const eng::InstancedMaterial>> materials;
    DrawSources() {
        for (int i = 0; i < 6; ++i) materials.push_back(eng::InstancedMaterial::Placeholder("m"));
    }
};

}  // namespace benchsprites
