/*
 * Runs each laser through its life and deals the hero at most one hit a frame. A laser with speed
 * 0 stands and burns down its KeepTime; a moving one travels to its end first and burns it down
 * there. The hero's position is read once, and all lasers share one recovery timer. Damage is
 * noted during the pass and dealt after it.
 */
#include "battle/world/LaserSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/LaserTag.h"
#include "battle/world/TemplateTag.h"
#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"

LaserSystem::LaserSystem() : eng::System("LaserSystem") {}

// Both ends count. A beam at x 2 with an OffsetX of 0.5 covers 1.5 to 2.5.
bool LaserSystem::InRange(float number, float a, float b) { return a <= number && number <= b; }

// Exact comparison, so a Direction must equal one of the four constants; a moving laser with any
// other neither travels nor hits and only burns down.
bool LaserSystem::CompareFloat3(eng::Vec3 a, eng::Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

void LaserSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<LaserTag, eng::Translation>());
    RequireMatches(query_);
}

void LaserSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    const float dt = DeltaTime();
    time = dt;
    // May run below 0 without harm, as only a value above 0 blocks a hit.
    recoverTime -= dt;
    HeroManager* hero = HeroManager::Instance.Get();
    const eng::Vec3 h = hero ? hero->POS() : eng::Vec3(0, 0, 0);
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();

    // The hit is dealt after the pass: taking it may touch the world.
    int hitDmg = -1;
    // The first laser to touch the hero starts the 0.2 seconds, which shuts out the rest of this
    // pass as well.
    auto hit = [&](const LaserTag& b) {
        if (recoverTime > 0) return;
        recoverTime = 0.2f;
        hitDmg = b.Dmg;
    };
    std::vector<eng::Entity> list;
    query_.Collect(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const eng::Entity e = list[i];
        LaserTag* bp = m.Find<LaserTag>(e);
        eng::Translation* tp = m.Find<eng::Translation>(e);
        if (!bp || !tp) continue;
        LaserTag& b = *bp;
        eng::Vec3& t = tp->value;
        const auto link = m.GetManaged<TemplateTag>(e);
        eng::SceneObject* o = link ? link->template_.Get() : nullptr;
        const bool xBand = InRange(h.x, t.x - b.OffsetX, t.x + b.OffsetX);
        auto expire = [&] {
            b.KeepTime -= dt;
            if (b.KeepTime <= 0) {
                // The entity's removal is deferred, so the band test further down can still read
                // the laser in its last frame.
                w.Destroy(int(i), e);
                if (o) eng::SceneObject::Destroy(o);
            }
        };
        // A standing beam checks x alone, whatever the hero's y, and does so before it expires, so
        // its last frame still counts.
        if (b.Spd == 0) {
            if (xBand) hit(b);
            expire();
            continue;
        }
        const bool travelling = (CompareFloat3(b.Direction, Left) && t.x > b.EndPos.x) ||
                                (CompareFloat3(b.Direction, Right) && t.x < b.EndPos.x) ||
                                (CompareFloat3(b.Direction, Up) && t.y < b.EndPos.y) ||
                                (CompareFloat3(b.Direction, Down) && t.y > b.EndPos.y);
        if (travelling) {
            // The step is not cut at the end point. With speed 50, a frame of 0.02 seconds and a
            // direction of length 1 it is 0.1, so a laser going right from 0 to an end at 0.25
            // stops near 0.3.
            t += b.Direction * dt * 0.1f * b.Spd;
            if (o) o->GetTransform().SetPosition(t);
        } else {
            expire();
        }
        // Tested after the move, along the axis of travel only: the beam reaches without limit
        // across it.
        const bool horizontal = CompareFloat3(b.Direction, Left) || CompareFloat3(b.Direction, Right);
        const bool vertical = CompareFloat3(b.Direction, Up) || CompareFloat3(b.Direction, Down);
        if ((horizontal && InRange(h.x, t.x - b.OffsetX, t.x + b.OffsetX)) ||
            (vertical && InRange(h.y, t.y - b.OffsetY, t.y + b.OffsetY)))
            hit(b);
    }
    // Starting from -1 keeps a hit of 0 damage apart from no hit, so it is still passed on.
    if (hero && hitDmg >= 0) hero->BeHit(hitDmg, false);
}
