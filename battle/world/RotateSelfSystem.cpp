/*
 * Passes over the weapon entities in parallel and turns the spinning kinds with
 * `RotateAnySystem::Spin`, so both systems share one speed.
 */
#include "battle/world/RotateSelfSystem.h"

#include "battle/world/RotateAnySystem.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/World.h"

RotateSelfSystem::RotateSelfSystem()
    : QuerySystem("RotateSelfSystem", eng::QueryDesc().All<WeaponComponent, eng::Rotation>()) {}

void RotateSelfSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("RotateSelfSystem", [](eng::World& w) { w.AddSystem<RotateSelfSystem>(); });
}

void RotateSelfSystem::OnUpdate() {
    const float dt = DeltaTime();
    query_.ForEachParallel<const WeaponComponent, eng::Rotation>(
        [dt](const WeaponComponent& w, eng::Rotation& r) {
            // The kind is a field value, which the query does not filter on, so it is tested per
            // entity.
            if (Spins(w.weaponKind)) r.value = RotateAnySystem::Spin(r.value, dt);
        },
        grain_);
}
