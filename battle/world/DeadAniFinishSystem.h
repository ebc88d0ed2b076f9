// DeadAniFinishSystem: brightens a death animation and, when it has
// finished, drops the enemy's exp stone (none in elite levels) and removes the
// body. Runs after the hit test (main thread).
#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/scene/Math.h"

class DeadAniFinishSystem : public eng::System {
public:
    DeadAniFinishSystem();
    static void insExp(eng::CommandBuffer::Writer w, int key, eng::Entity expTemplate, eng::Vec3 pos);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
