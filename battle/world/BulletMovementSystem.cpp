/*
 * Advances bullets in one serial walk that writes each Translation in place.
 */
#include "battle/world/BulletMovementSystem.h"

#include "battle/world/BulletComponent.h"
#include "engine/ecs/World.h"

BulletMovementSystem::BulletMovementSystem() : eng::System("BulletMovementSystem") {}

void BulletMovementSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<BulletComponent, eng::Translation>());
    RequireMatches(query_);
}

void BulletMovementSystem::OnUpdate() {
    const float dt = DeltaTime();
    query_.ForEach<const BulletComponent, eng::Translation>([dt](const BulletComponent& b, eng::Translation& t) {
        // rot serves as a plain direction vector and is not normalised here, so its length scales
        // the speed as well.
        t.value.x += b.rot.x * (b.spd * dt) * 0.05f;
        t.value.y += b.rot.y * (b.spd * dt) * 0.05f;
        t.value.z = 0;
    });
}
