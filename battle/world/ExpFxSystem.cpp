/*
 * Takes dt off both axes each frame, so a flash's x scale is its remaining life in seconds.
 */
#include "battle/world/ExpFxSystem.h"

#include "battle/world/ExpFxTag.h"
#include "engine/ecs/World.h"

ExpFxSystem::ExpFxSystem() : eng::System("ExpFxSystem") {}

void ExpFxSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<ExpFxTag, eng::Scale>());
    RequireMatches(query_);
}

void ExpFxSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEach<eng::Scale>([&](eng::Entity e, int i, eng::Scale& s) {
        s.value.x -= dt;
        s.value.y -= dt;
        // Only x decides: from 0.3 by 0.5, it goes with y near 0.2.
        if (s.value.x <= 0) w.Destroy(i, e);
    });
}
