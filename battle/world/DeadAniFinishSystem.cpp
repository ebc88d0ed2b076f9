/*
 * Handles bodies whose death animation is playing: each frame it raises their colour, and once
 * aniFinish is set it swaps the body for an exp stone. Both the spawn and the removal go through
 * the command buffer under the same key.
 */
#include "battle/world/DeadAniFinishSystem.h"

#include "battle/world/AniTag.h"
#include "battle/world/EnemyCheckerSystem.h"
#include "battle/world/SpawnerExp.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "core/player/GlabolData.h"
#include "engine/ecs/World.h"

DeadAniFinishSystem::DeadAniFinishSystem() : eng::System("DeadAniFinishSystem") { RunAfter<EnemyCheckerSystem>(); }

void DeadAniFinishSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<AniTag, SpawnerExp, SpriteSheetAnimation_Data, eng::Translation>());
    RequireMatches(query_);
}

void DeadAniFinishSystem::insExp(eng::CommandBuffer::Writer w, int key, eng::Entity expTemplate, eng::Vec3 pos) {
    const eng::Entity e = w.Instantiate(key, expTemplate);
    w.Add(key, e, eng::Translation{{pos.x, pos.y, 0.01f}});
}

void DeadAniFinishSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEach<const SpawnerExp, SpriteSheetAnimation_Data, const eng::Translation>(
        [&](eng::Entity e, int i, const SpawnerExp& exp, SpriteSheetAnimation_Data& d, const eng::Translation& t) {
            // Each channel rises by 15 a second with no upper limit here, so 0.1 seconds add 1.5.
            d.color.r += 15 * dt;
            d.color.g += 15 * dt;
            d.color.b += 15 * dt;
            if (!d.aniFinish) return;
            // Without a stone to drop, the body is still removed below.
            if (GlabolData::CurMapKind != 3 && !exp.expEntity.IsNull()) insExp(w, i, exp.expEntity, t.value);
            w.Destroy(i, e);
        });
}
