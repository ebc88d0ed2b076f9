// The first sprite renderer, never created: it sorts every sprite from the
// highest down on the main thread and draws them with the demo handler's one
// material and mesh, passing the cells ("_MainTex_UV") only.
#pragma once

#include <vector>

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/System.h"
#include "engine/render/InstancedProperties.h"

class SpriteSheetRenderer_Old : public eng::System {
public:
    SpriteSheetRenderer_Old() : eng::System("SpriteSheetRenderer_Old") {}

    void Render(const std::vector<eng::Vec3>& positions, const std::vector<SpriteSheetAnimation_Data>& data);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    std::vector<size_t> order_;
    std::vector<glm::mat4> matrices_;
    std::vector<eng::Vec4> uvs_;
    eng::InstancedProperties properties_;
};
