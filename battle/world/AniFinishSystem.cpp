/*
 * Opens a weapon's hit range in step with its sprite animation. Because it runs after
 * EnemyCheckerSystem, a range set here first counts in that system's next update.
 */
#include "battle/world/AniFinishSystem.h"

#include "battle/world/AniFinishComponent.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "battle/world/WeaponComponent.h"
#include "engine/ecs/World.h"

AniFinishSystem::AniFinishSystem() : eng::System("AniFinishSystem") { RunAfter<EnemyCheckerSystem>(); }

void AniFinishSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<AniFinishComponent, SpriteSheetAnimation_Data, WeaponComponent>());
    RequireMatches(query_);
}

void AniFinishSystem::OnUpdate() {
    query_.ForEach<const AniFinishComponent, const SpriteSheetAnimation_Data, WeaponComponent>(
        [](const AniFinishComponent& a, const SpriteSheetAnimation_Data& d, WeaponComponent& w) {
            // The range is written on each update while frame 2 shows, and nothing here closes it
            // again.
            if (d.currentFrame == 2 && a.kind == 1) w.range = w.tempValue;
        });
}
