/*
 * Carries the position from the entity to the scene object, so the entity's translation is the
 * source.
 */
#include "battle/world/HeroSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/HeroTag.h"
#include "engine/ecs/World.h"

HeroSystem::HeroSystem() : QuerySystem("HeroSystem", eng::QueryDesc().All<HeroTag, eng::Translation>()) {}

void HeroSystem::RegisterInDefaultWorld() {
    eng::World::RegisterDefaultSystem("HeroSystem", [](eng::World& w) { w.AddSystem<HeroSystem>(); });
}

void HeroSystem::OnUpdate() {
    HeroManager* hero = HeroManager::Instance.Get();
    if (!hero) return;
    query_.ForEach<const eng::Translation>([hero](const eng::Translation& t) {
        // The switch is read for each match, so turning it off takes hold at the next one.
        if (hero->MoveSwitch) hero->SyncPos(t.value);
    });
}
