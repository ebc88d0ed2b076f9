/*
 * Builds one point from the hero and writes it to the translation of each matching entity.
 */
#include "battle/world/FollowPlayerSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/FollowTag.h"
#include "engine/ecs/World.h"

FollowPlayerSystem::FollowPlayerSystem()
    : QuerySystem("FollowPlayerSystem", eng::QueryDesc().All<FollowTag, eng::Translation>()) {}

void FollowPlayerSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("FollowPlayerSystem", [](eng::World& w) { w.AddSystem<FollowPlayerSystem>(); });
}

void FollowPlayerSystem::OnUpdate() {
    const HeroManager* hero = HeroManager::Instance.Get();
    if (!hero) return;
    // Captured by value below, so the job's threads never touch the hero manager. A hero at (3,
    // -2) puts the followers at (3, -2, 5).
    const eng::Vec3 pos = hero->POS();
    const eng::Vec3 at{pos.x, pos.y, kFollowerZ};
    query_.ForEachParallel<eng::Translation>([at](eng::Translation& t) { t.value = at; }, grain_);
}
