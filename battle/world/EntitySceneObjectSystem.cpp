/*
 * Counts down timed links over a list of entities gathered first, destroying scene objects
 * directly and queueing the entities' removal.
 */
#include "battle/world/EntitySceneObjectSystem.h"

#include "battle/world/EntitySceneObjectComponent.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

EntitySceneObjectSystem::EntitySceneObjectSystem()
    : QuerySystem("EntitySceneObjectSystem", eng::QueryDesc().All<EntitySceneObjectComponent>()) {}

void EntitySceneObjectSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("EntitySceneObjectSystem",
                                      [](eng::World& w) { w.AddSystem<EntitySceneObjectSystem>(); });
}

void EntitySceneObjectSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::EntityManager& m = Manager();
    entities_.clear();
    query_.Collect(entities_);
    eng::CommandBuffer* buffer = nullptr;
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        const auto link = m.GetManaged<EntitySceneObjectComponent>(entities_[i]);
        if (!link || !link->desSelf) continue;
        link->destroyTime -= dt;
        // With 0.05 left and frames of 0.02, the pair lasts through 0.03 and 0.01 and goes on the
        // third.
        if (link->destroyTime > 0.0f) continue;
        // An entity without a scene object is still removed below.
        if (eng::SceneObject* o = link->sceneObject.Get()) eng::SceneObject::Destroy(o);
        // Made at the first expiry, so other frames create no buffer.
        if (!buffer) buffer = &NewCommandBuffer();
        buffer->AsWriter().Destroy(int(i), entities_[i]);
    }
}
