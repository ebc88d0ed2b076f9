/*
 * Copies a scene object's position into the translation of the boss entity that links to it, one
 * match at a time.
 */
#include "battle/world/FollowPointSystem.h"

#include "battle/world/BossTag.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

FollowPointSystem::FollowPointSystem() : eng::System("FollowPointSystem") {}

void FollowPointSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<BossTag, eng::Translation>());
    RequireMatches(query_);
}

void FollowPointSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    query_.ForEach<eng::Translation>([&](eng::Entity e, eng::Translation& t) {
        const auto tag = m.GetManaged<BossTag>(e);
        eng::SceneObject* go = tag ? tag->bossTrans.Get() : nullptr;
        // A missing tag and a dead reference both arrive here as null. The entity is kept either
        // way and waits at the origin.
        t.value = go ? go->GetTransform().Position() : eng::Vec3(0, 0, 0);
    });
}
