// An older sprite renderer, never created: it draws every sprite within the
// camera's height with the demo handler's one material and mesh, above the
// camera's centre first, each half from the highest sprite down, passing the
// cells ("_MainTex_UV") only.
#pragma once

#include <vector>

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/Snapshot.h"
#include "engine/ecs/System.h"
#include "engine/render/InstancedProperties.h"

class SpriteSheetRenderer_Basic : public eng::System {
public:
    using Sprites = eng::Snapshot<eng::Translation, SpriteSheetAnimation_Data>;

    SpriteSheetRenderer_Basic() : eng::System("SpriteSheetRenderer_Basic") {}

    // Culls by y in (cameraY - orthographicSize, cameraY + orthographicSize)
    // and queues the draws of `sprites`.
    void Render(float cameraY, float orthographicSize, const Sprites& sprites);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Sprite {
        float y;
        glm::mat4 matrix;
        eng::Vec4 uv;
    };
    eng::Query query_;
    std::vector<Sprite> above_;
    std::vector<Sprite> below_;
    std::vector<glm::mat4> matrices_;
    std::vector<eng::Vec4> uvs_;
    eng::InstancedProperties properties_;
};
