/*
 * Subtracts the frame's delta from each matched lifetime in a parallel walk and records the
 * removals in a command buffer.
 */
#include "battle/world/TimeoutSystem.h"

#include "battle/world/Lifetime.h"
#include "engine/ecs/World.h"

TimeoutSystem::TimeoutSystem() : QuerySystem("TimeoutSystem", eng::QueryDesc().All<Lifetime>()) {}

void TimeoutSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("TimeoutSystem", [](eng::World& w) { w.AddSystem<TimeoutSystem>(); });
}

void TimeoutSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer writer = NewCommandBuffer().AsWriter();
    query_.ForEachParallel<Lifetime>(
        [dt, &writer](eng::Entity e, int index, Lifetime& life) {
            life.Value -= dt;
            // At a dt of 0.02 a lifetime of 0.05 runs 0.03, 0.01, -0.01 and is removed on the
            // third update.
            if (life.Value <= 0.0f) writer.Destroy(index, e);
        },
        grain_);
}
