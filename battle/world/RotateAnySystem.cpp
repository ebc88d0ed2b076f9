/*
 * Turns the tagged entities in a parallel pass, by a step that depends on the frame time alone.
 */
#include "battle/world/RotateAnySystem.h"

#include "battle/world/RotComponent.h"
#include "engine/ecs/World.h"

#include <glm/gtc/quaternion.hpp>

RotateAnySystem::RotateAnySystem()
    : QuerySystem("RotateAnySystem", eng::QueryDesc().All<RotComponent, eng::Rotation>()) {}

void RotateAnySystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("RotateAnySystem", [](eng::World& w) { w.AddSystem<RotateAnySystem>(); });
}

eng::Quat RotateAnySystem::Spin(const eng::Quat& rotation, float dt) {
    // Normalising first keeps rounding errors from building up over many frames. A 0.02 s frame
    // turns by 25 x 0.02 = 0.5 radians.
    return glm::normalize(rotation) * glm::angleAxis(kTurnPerSecond * dt, eng::Vec3(0, 0, 1));
}

void RotateAnySystem::OnUpdate() {
    const float dt = DeltaTime();
    query_.ForEachParallel<eng::Rotation>([dt](eng::Rotation& r) { r.value = Spin(r.value, dt); }, grain_);
}
