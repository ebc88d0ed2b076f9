#include "battle/world/EnemyFxSystem.h"

#include "battle/world/EnemyFxComponent.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/ecs/World.h"

EnemyFxSystem::EnemyFxSystem() : eng::System("EnemyFxSystem") {}

void EnemyFxSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<EnemyFxComponent, SpriteSheetAnimation_Data>());
    RequireMatches(query_);
}

void EnemyFxSystem::Step(EnemyFxComponent& fx, SpriteSheetAnimation_Data& d, float dt) {
    if (!fx.willFx) return;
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
                d.scaleX = d.scaleY = fx.oriSize;
            }
            break;
    }
}

void EnemyFxSystem::OnUpdate() {
    const float dt = DeltaTime();
    query_.ForEachParallel<EnemyFxComponent, SpriteSheetAnimation_Data>(
        [dt](EnemyFxComponent& fx, SpriteSheetAnimation_Data& d) { Step(fx, d, dt); }, 256);
}
