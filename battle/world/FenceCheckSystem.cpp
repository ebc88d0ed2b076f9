#include "battle/world/FenceCheckSystem.h"

#include "battle/world/FenceTag.h"
#include "engine/ecs/World.h"

class EnemyCheckerSystem;  // the hit resolution, which lowers fence HP first

FenceCheckSystem::FenceCheckSystem()
    : QuerySystem("FenceCheckSystem", eng::QueryDesc().All<FenceTag, EnemyComponent>()) {
    RunAfter<EnemyCheckerSystem>();
}

void FenceCheckSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("FenceCheckSystem", [](eng::World& w) { w.AddSystem<FenceCheckSystem>(); });
}

bool FenceCheckSystem::Check(EnemyComponent& fence) {
    if (fence.DeadBySystem) fence.Hp = 0;
    // Below 0 as well: a post driven past 0 must not stand for the rest of the battle.
    return fence.Hp <= 0;
}

void FenceCheckSystem::OnUpdate() {
    eng::CommandBuffer::Writer writer = NewCommandBuffer().AsWriter();
    query_.ForEachParallel<EnemyComponent>(
        [&writer](eng::Entity e, int index, EnemyComponent& fence) {
            if (Check(fence)) writer.Destroy(index, e);
        },
        grain_);
}
