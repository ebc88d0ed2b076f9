// The first sprite renderer, never created: it sorts every sprite from the
// highest down on the main thread and draws them with the demo handler's one
// material and mesh, passing the cells ("_MainTex_UV") only.
#pragma once

#include <vector>

#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/Snapshot.h"
#include "engine/ecs/System.h"
#include "engine/render/InstancedProperties.h"

class SpriteSheetRenderer_Old : public eng::System {
public:
    using Sprites = eng::Snapshot<eng::Translation, SpriteSheetAnimation_Data>;

    SpriteSheetRenderer_Old() : eng::System("SpriteSheetRenderer_Old") {}

    void Render(const Sprites& sprites);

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
