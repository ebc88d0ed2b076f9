/*
 * Copies the target's translation to each rider in one walk on the main thread, and records the
 * removal of riders whose target has gone.
 */
#include "battle/world/FollowTargetSystem.h"

#include "battle/world/FollowTargetTag.h"
#include "engine/ecs/World.h"

FollowTargetSystem::FollowTargetSystem()
    : QuerySystem("FollowTargetSystem", eng::QueryDesc().All<FollowTargetTag, eng::Translation>()) {}

void FollowTargetSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("FollowTargetSystem", [](eng::World& w) { w.AddSystem<FollowTargetSystem>(); });
}

void FollowTargetSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    eng::CommandBuffer* buffer = nullptr;
    // The target is read as it stands at this point of the walk, so a rider on another rider gets
    // this frame's or the last frame's place, depending on which is visited first.
    query_.ForEach<eng::Translation, const FollowTargetTag>(
        [&](eng::Entity e, int index, eng::Translation& t, const FollowTargetTag& follow) {
            // Tested apart from the lookup below, which alone could not tell a dead target from
            // one without a translation.
            if (!m.Exists(follow.TargetEntity)) {
                if (!buffer) buffer = &NewCommandBuffer();
                buffer->AsWriter().Destroy(index, e);
                return;
            }
            // A target without a translation of its own leaves the rider where it is.
            if (const eng::Translation* target = m.Find<eng::Translation>(follow.TargetEntity)) t.value = target->value;
        });
}
