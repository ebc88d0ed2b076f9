/*
 * Plays the flash as three phases: willFx starts it, firstPart holds the phase, and the sprite's
 * red channel decides when a phase ends. OnUpdate finds the flashing enemies in parallel and hands
 * each to Step, which clears willFx at the end.
 */
#include "battle/world/EnemyFxSystem.h"

#include "battle/world/EnemyFxComponent.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/World.h"

#include <cstdint>

EnemyFxSystem::EnemyFxSystem() : eng::System("EnemyFxSystem") {}

void EnemyFxSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<EnemyFxComponent, SpriteSheetAnimation_Data>());
    RequireMatches(query_);
}

void EnemyFxSystem::Step(EnemyFxComponent& fx, SpriteSheetAnimation_Data& d, float dt) {
    if (!fx.willFx) return;
    // With fxSpd 1 the step is 2: red climbs from 1 through 3, 5 and 7 to 9, falls through 7 and 5
    // to 3, then settles at 1.
    const float a = 2 * fx.fxSpd;  // a step per frame, whatever the frame time
    const float sx = 3 * dt, sy = 4.5f * dt;
    auto tint = [&](float by) {
        d.color.r += by;
        d.color.g += by;
        d.color.b += by;
    };
    switch (fx.firstPart) {
        case 0:
            tint(a);
            d.scaleX -= sx;
            d.scaleY += sy;
            if (d.color.r >= 7.2f) fx.firstPart = 1;
            break;
        case 1:
            tint(-a);
            d.scaleX += sx;
            d.scaleY -= sy;
            if (d.color.r <= 3.6f) fx.firstPart = 2;
            break;
        default:
            tint(-a);
            d.scaleX -= sx;
            d.scaleY += sy;
            if (d.color.r <= 1.0f) {
                fx.willFx = false;
                fx.firstPart = 0;
                d.color = {1, 1, 1, 1};
                // The scale steps follow dt and need not cancel out, so the size is restored
                // outright; whoever sets willFx must have filled oriSize.
                d.scaleX = d.scaleY = fx.oriSize;
            }
            break;
    }
}

// The query's walk, written out over the effects' own pool: most enemies
// show no flash, and only those that do are looked up in the records (read
// ahead of the walk), tested as the query would (a record, not a template)
// and marked changed.
void EnemyFxSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    auto* effects = m.PoolIfAny<EnemyFxComponent>();
    auto* records = m.PoolIfAny<SpriteSheetAnimation_Data>();
    if (!effects || !records) return;
    const auto* templates = m.PoolIfAny<eng::Prototype>();
    const float dt = DeltaTime();
    const eng::Entity* dense = effects->Entities().data();
    auto run = [&](std::int32_t from, std::int32_t to) {
        constexpr std::int32_t kAhead = 32;
        for (std::int32_t p = from; p < to; ++p) {
            // The look ahead stays inside this job's range, so it does not read a willFx that
            // another job may be writing.
            if (p + kAhead < to && effects->At(p + kAhead)->willFx) {
                if (const std::int32_t r = records->PositionOf(dense[p + kAhead].index); r >= 0) {
                    __builtin_prefetch(&records->At(r)->scaleX);
                    __builtin_prefetch(&records->At(r)->color);
                }
            }
            EnemyFxComponent& fx = *effects->At(p);
            if (!fx.willFx) continue;
            const std::int32_t index = dense[p].index;
            const std::int32_t r = records->PositionOf(index);
            if (r < 0 || (templates && templates->Has(index))) continue;
            effects->Touch(p);
            records->Touch(r);
            Step(fx, *records->At(r), dt);
        }
    };
    // The jobs use positions in both pools, so no component may be added or removed until they
    // finish.
    m.LockStructure();
    grain_.Split(effects->Size(), run);
    m.UnlockStructure();
}
