/*
 * Leaves the work to MoveLinkedObjects and tells it, through a member pointer, which field of the
 * managed component holds the linked object.
 */
#include "battle/world/FollowEntitySystem.h"

#include "battle/world/FollowEntityTag.h"
#include "engine/ecs/World.h"

FollowEntitySystem::FollowEntitySystem()
    : QuerySystem("FollowEntitySystem", eng::QueryDesc().All<FollowEntityTag, eng::Translation>()) {}

void FollowEntitySystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("FollowEntitySystem", [](eng::World& w) { w.AddSystem<FollowEntitySystem>(); });
}

void FollowEntitySystem::OnUpdate() { MoveLinkedObjects(&FollowEntityTag::TargetSceneObject); }
