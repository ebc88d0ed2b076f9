#include "battle/world/FacePlayerSystem.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/world/CrowdWalk.h"
#include "battle/world/EnemyMovementSystem.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/World.h"

FacePlayerSystem::FacePlayerSystem() : eng::System("FacePlayerSystem") {}

void FacePlayerSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<EnemyTag, SpriteSheetAnimation_Data, eng::Translation>());
    RequireMatches(query_);
}

void FacePlayerSystem::OnUpdate() {
    GameManager* game = GameManager::Instance.Get();
    if (game && game->stopEnemyMove) return;
    const eng::Vec3 decoy = game ? game->ironyPos : eng::Vec3(GameManager::kNoDecoy, 0, 0);
    eng::Vec3 target = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    bool onDecoy = false;
    // Without a decoy out the target stays the hero's place: no call per enemy.
    const bool decoyOut = decoy.x != GameManager::kNoDecoy;
    const auto fetch = [](const EnemyTag*, const SpriteSheetAnimation_Data* d, const eng::Translation* t) {
        __builtin_prefetch(&d->frameCount);
        __builtin_prefetch(&d->flip);
        __builtin_prefetch(&d->ignoreFacePlayer);
        __builtin_prefetch(t);
    };
    auto face = [&](eng::Entity, int, const EnemyTag&, SpriteSheetAnimation_Data& d, const eng::Translation& t) {
        if (d.ignoreFacePlayer) return;
        if (onDecoy || decoyOut) target = EnemyMovementSystem::ChaseTarget(target, t.value, decoy, onDecoy);
        if (d.frameCount == 1) return;
        // Written only when it turns: the record's line stays clean.
        const int flip = target.x > t.value.x ? 1 : -1;
        if (d.flip != flip) d.flip = flip;
    };
    CrowdWalk<const EnemyTag, SpriteSheetAnimation_Data, const eng::Translation> walk(Manager());
    // Once an enemy reaches the decoy, the ones after it turn to the decoy
    // too: only the walk in order knows which. Without one, each enemy's
    // turn is its own.
    if (decoyOut || eng::QueryWalk::OneThread()) {
        walk.Run(fetch, face);
    } else {
        walk.RunParallel(grain_, fetch, face);
    }
}
