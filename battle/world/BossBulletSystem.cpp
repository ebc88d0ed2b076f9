/*
 * Moves each bullet on copies of its tag and position, stores them, then decides whether it leaves
 * or hits. OnUpdate reads the hero, the arena limits and the camera once per frame and passes them
 * to Fly and Gone, which keep no state of their own. What must last between frames (hasInit,
 * direction, bounces) lives in the component. Bullets are removed through the command buffer, not
 * inside the loop.
 */
#include "battle/world/BossBulletSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/BossBulletTag.h"
#include "battle/world/TemplateTag.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/quaternion.hpp>

namespace {
// How far past the arena and the view a bullet flies before it goes: more
// than a bullet's size, so none vanishes in sight.
constexpr float kPast = 1;
}  // namespace

BossBulletSystem::BossBulletSystem() : eng::System("BossBulletSystem") {}

void BossBulletSystem::OnCreate() {
    query_ = MakeQuery(eng::QueryDesc().All<BossBulletTag, eng::Translation>());
    RequireMatches(query_);
}

void BossBulletSystem::Fly(BossBulletTag& b, eng::Vec3& pos, eng::Quat* rotation, eng::Vec3 hero, float dt,
                           eng::Vec2 limit1, eng::Vec2 limit2) {
    if (b.isTrackingBullet) {
        // The step shrinks with the distance: with dt 0.02 and the hero 5 units away the bullet
        // moves 0.1. This branch leaves z, the rotation and the bounce count alone.
        pos.x += (hero.x - pos.x) * dt;
        pos.y += (hero.y - pos.y) * dt;
        return;
    }
    if (!b.hasInit) {
        b.hasInit = true;
        const eng::Vec3 to{hero.x - pos.x, hero.y - pos.y, -1 - pos.z};
        const float l = glm::length(to);
        // On the hero itself the bullet keeps the direction it was given.
        if (l > 1e-6f) {
            const eng::Vec3 aim = to / l;
            // A positive offset turns counter-clockwise: offset 2 is 90 degrees and turns an aim
            // of (1, 0) into (0, 1).
            const float a = glm::radians(45.0f * float(b.offset));
            const float c = std::cos(a), s = std::sin(a);
            b.direction = {aim.x * c - aim.y * s, aim.x * s + aim.y * c, aim.z};
        }
    }
    if (!b.stopRot && rotation) {
        const float l = glm::length(*rotation);
        // A rotation of zero length can't be normalised, so it restarts from identity instead of
        // filling with NaN.
        const eng::Quat q = l > 1e-6f ? *rotation / l : eng::Quat(1, 0, 0, 0);
        *rotation = q * glm::angleAxis(15.0f * dt, eng::Vec3(0, 0, 1));
    }
    const float v = (b.spd + 3) * dt;
    pos.x += b.direction.x * v;
    pos.y += b.direction.y * v;
    pos.z = 0;
    // After the last allowed turn the walls no longer count, so the bullet flies on until Gone
    // ends it.
    if (!b.rebound || b.bounces >= kMaxBounces) return;
    const bool x = pos.x > limit2.x || pos.x < limit1.x;
    const bool y = pos.y < limit1.y || pos.y > limit2.y;
    if (x) b.direction.x = -b.direction.x;
    if (y) b.direction.y = -b.direction.y;
    if (x || y) {
        b.direction.z = 0;
        ++b.bounces;  // a corner is one turn
    }
}

bool BossBulletSystem::Gone(eng::Vec3 pos, eng::Vec2 limit1, eng::Vec2 limit2, const eng::Camera* camera) {
    const auto outside = [&](eng::Vec2 lo, eng::Vec2 hi) {
        return pos.x < lo.x - kPast || pos.x > hi.x + kPast || pos.y < lo.y - kPast || pos.y > hi.y + kPast;
    };
    // Without a UIManager both limits are (0, 0), which is no arena, and the bullet stays.
    if (!(limit2.x > limit1.x && limit2.y > limit1.y) || !outside(limit1, limit2)) return false;
    if (!camera) return true;
    const eng::Vec3 at = camera->GetTransform().Position();
    // OrthoSize is half the view's height: size 5 and aspect 2 give a view reaching 10 to each
    // side and 5 up and down.
    const eng::Vec2 half(camera->OrthoSize() * camera->Aspect(), camera->OrthoSize());
    return outside(eng::Vec2(at) - half, eng::Vec2(at) + half);
}

void BossBulletSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    HeroManager* hero = HeroManager::Instance.Get();
    const eng::Vec3 h = hero ? hero->POS() : eng::Vec3(0, 0, 0);
    const UIManager* ui = UIManager::Instance.Get();
    const eng::Vec2 limit1 = ui ? ui->Limit1 : eng::Vec2(0, 0);
    const eng::Vec2 limit2 = ui ? ui->Limit2 : eng::Vec2(0, 0);
    const eng::Camera* camera = eng::Camera::Main();
    const float dt = DeltaTime();
    eng::CommandBuffer::Writer w = NewCommandBuffer().AsWriter();

    // Copies written back before the hit: a hit on the hero may touch the world.
    list_.clear();
    query_.Collect(list_);
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const eng::Entity e = list_[i];
        const BossBulletTag* tag = m.Find<BossBulletTag>(e);
        if (!tag) continue;
        BossBulletTag b = *tag;
        eng::Vec3 pos = m.Get<eng::Translation>(e).value;
        eng::Rotation* rot = m.Find<eng::Rotation>(e);
        Fly(b, pos, rot ? &rot->value : nullptr, h, dt, limit1, limit2);
        m.Set(e, b);
        m.Set(e, eng::Translation{pos});
        const auto end = [&] {
            // The list index serves as the sort key of the queued command.
            w.Destroy(int(i), e);
            if (!b.isPetrifactionBullet) return;
            const auto link = eng::World::Default().Manager().GetManaged<TemplateTag>(e);
            if (link && link->template_) eng::SceneObject::Destroy(link->template_.Get());
        };
        // Tested before the hit, so a bullet that has left can't hurt the hero in the same step.
        if (!b.isTrackingBullet && Gone(pos, limit1, limit2, camera)) {
            end();
            continue;
        }
        if (!(b.Range > BattleMath::Dist2D(pos, h))) continue;
        if (hero) hero->BeHit(b.Damage, b.isPetrifactionBullet);
        if (b.touchDes) end();
    }
}
