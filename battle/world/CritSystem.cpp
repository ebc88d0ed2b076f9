/*
 * Drives a small state machine kept in CritTag, where part is the phase and recTime its clock.
 * Step changes only what it is handed, so parallel jobs can share it, and it reports the end
 * through gone; OnUpdate then records the removal.
 */
#include "battle/world/CritSystem.h"

#include "battle/world/CritTag.h"
#include "engine/ecs/World.h"

CritSystem::CritSystem() : eng::System("CritSystem") {}

void CritSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<CritTag, eng::Translation, eng::Scale>());
    RequireMatches(query_);
}

void CritSystem::Step(CritTag& tag, eng::Vec3& pos, eng::Vec3& scale, float dt, bool& gone) {
    gone = false;
    switch (tag.part) {
        case 0:
            if (scale.x < 0.5f) {
                scale.x += dt;
                scale.y += dt;
                pos.z = -1;
                pos.y += 0.6f * dt;
            } else {
                // The clock starts here and is not reset between phases 1 and 2, so the hold ends
                // at 0.3 in all, 0.22 seconds after the rise.
                tag.part = 1;
                tag.recTime = 0;
            }
            break;
        case 1:
            pos.y += 0.6f * dt;
            tag.recTime += dt;
            if (tag.recTime >= 0.08f) tag.part = 2;
            break;
        case 2:
            tag.recTime += dt;
            if (tag.recTime >= 0.3f) tag.part = 3;
            break;
        default:
            // Shrinking from 0.5 at 5 a second takes about 0.1 seconds.
            if (scale.x > 0) {
                scale.x -= 5 * dt;
                scale.y -= 5 * dt;
            }
            gone = scale.x <= 0;
            break;
    }
}

void CritSystem::OnUpdate() {
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();
    query_.ForEachParallel<CritTag, eng::Translation, eng::Scale>(
        [&](eng::Entity e, int i, CritTag& tag, eng::Translation& t, eng::Scale& s) {
            bool gone = false;
            Step(tag, t.value, s.value, dt, gone);
            if (gone) w.Destroy(i, e);
        },
        grain_);
}
