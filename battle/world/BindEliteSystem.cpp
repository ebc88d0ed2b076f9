/*
 * Takes the position of the scene object held in each entity's managed EliteTag and writes it over
 * the entity's Translation, once per update. A missing tag and a dead reference both give (0, 0,
 * 0), so no old position lingers.
 */
#include "battle/world/BindEliteSystem.h"

#include "battle/world/EliteTag.h"
#include "engine/ecs/World.h"
#include "engine/physics/PhysicsStep.h"
#include "engine/scene/SceneObject.h"

BindEliteSystem::BindEliteSystem() : eng::System("BindEliteSystem") { RunBefore<eng::PhysicsStep>(); }

void BindEliteSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<EliteTag, eng::Translation>());
    RequireMatches(query_);
}

void BindEliteSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    query_.ForEach<eng::Translation>([&](eng::Entity e, eng::Translation& t) {
        const auto tag = m.GetManaged<EliteTag>(e);
        eng::SceneObject* go = tag ? tag->eliteTrans.Get() : nullptr;
        t.value = go ? go->GetTransform().Position() : eng::Vec3(0, 0, 0);
    });
}
