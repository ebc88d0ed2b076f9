/*
 * Lets the scene object lead and the entity follow. One walk over the query either copies the
 * position or records the entity's removal.
 */
#include "battle/world/FollowSceneObjectSystem.h"

#include "battle/world/FollowSceneObjectTag.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

FollowSceneObjectSystem::FollowSceneObjectSystem()
    : QuerySystem("FollowSceneObjectSystem", eng::QueryDesc().All<FollowSceneObjectTag, eng::Translation>()) {}

void FollowSceneObjectSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("FollowSceneObjectSystem",
                                      [](eng::World& w) { w.AddSystem<FollowSceneObjectSystem>(); });
}

void FollowSceneObjectSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    // Created at the first removal, so a frame without one asks for no buffer; later removals
    // share it.
    eng::CommandBuffer* buffer = nullptr;
    query_.ForEach<eng::Translation>([&](eng::Entity e, int index, eng::Translation& t) {
        const auto tag = m.GetManaged<FollowSceneObjectTag>(e);
        // An entity without the managed component is treated like one whose object is gone.
        if (eng::SceneObject* o = tag ? tag->TargetSceneObject.Get() : nullptr) {
            t.value = o->GetTransform().Position();
            return;
        }
        if (!buffer) buffer = &NewCommandBuffer();
        buffer->AsWriter().Destroy(index, e);
    });
}
