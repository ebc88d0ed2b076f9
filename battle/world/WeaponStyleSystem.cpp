/*
 * Moves the weapon entities each frame, with the motion chosen by `weaponKind`, and copies the new
 * position to their scene objects. OnUpdate first stores what the weapons share for the frame
 * (hero position, map kind, camera, screen size, command buffer) and resets the strike state, so
 * Move and Strike depend on running after that. Strike collects the enemies at its first call in a
 * frame and notes each position it hits, which steers later strikes of that frame elsewhere.
 */
#include "battle/world/WeaponStyleSystem.h"

#include "battle/flow/HeroManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/world/BattleMath.h"
#include "battle/world/EnemyTag.h"
#include "battle/world/EntitySceneObjectComponent.h"
#include "battle/world/FenceTag.h"
#include "battle/world/WeaponComponent.h"
#include "core/player/GlabolData.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace {

eng::Vec3 RandomDirection() {
    const float a = eng::Random::Range(-1.0f, 1.0f);
    const float b = eng::Random::Range(-1.0f, 1.0f);
    const eng::Vec3 v(a, b, 0);
    const float l = glm::length(v);
    // A sample too close to the origin gives the zero vector rather than a division by a tiny
    // length; a weapon given it has no heading.
    return l <= 1e-5f ? eng::Vec3(0, 0, 0) : v / l;
}

// The reference c is a component of dir, so negating it turns the direction in place.
void Reverse(float& c, eng::Vec3& dir) {
    c = -c;
    dir.z = 0;
}

}  // namespace

WeaponStyleSystem::WeaponStyleSystem() : eng::System("WeaponStyleSystem") {}

float WeaponStyleSystem::finalAttackSpd(float val) {
    // Each level adds a tenth of val: at level 2, 1.3 becomes 1.56.
    return val + float(GlabolData::MoreAckSpdLv) * 0.1f * val;
}

void WeaponStyleSystem::OnCreate() {
    m_Query = MakeQuery(eng::QueryDesc().All<EnemyTag, eng::Translation>());
    weapons_ = MakeQuery(
        eng::QueryDesc().All<WeaponComponent, EntitySceneObjectComponent, eng::Translation, eng::Rotation>());
    RequireMatches(weapons_);
}

// Flips dir beyond a screen edge and, unless mapKind is 1, also at x = 3 and x = -3; the position
// is left alone. A null screen skips the screen tests. Inside the screen on map kind 0, a weapon
// at x = 3.1 with dir.x 0.8 leaves with -0.8.
void WeaponStyleSystem::EdgeBounce(eng::Vec3& dir, eng::Vec3 pos, const eng::Vec3* screen, eng::Vec2 size,
                                   int mapKind) {
    const bool walls = mapKind != 1;
    const bool right = (screen && screen->x > size.x) || (walls && pos.x >= 3);
    if (right) Reverse(dir.x, dir);
    const bool left = (screen && screen->x < 0) || (walls && pos.x <= -3);
    if (left) Reverse(dir.x, dir);
    if (screen && screen->y < 0) Reverse(dir.y, dir);
    if (screen && screen->y > size.y) Reverse(dir.y, dir);
}

void WeaponStyleSystem::OnUpdate() {
    eng::EntityManager& m = Manager();
    const float dt = DeltaTime();
    // Without the managers the hero counts as standing at the origin and the map as kind 1, which
    // has no side walls.
    hero_ = HeroManager::Instance ? HeroManager::Instance->POS() : eng::Vec3(0, 0, 0);
    // Taken once a frame: finding the camera walks the scene's objects.
    mapKind_ = LevelManager::Instance ? LevelManager::Instance->mapKind : 1;
    camera_ = eng::Camera::Main();
    screenSize_ = eng::Camera::ScreenSize();
    buffer_ = &NewCommandBuffer();
    leidianList.clear();
    // The enemy lists are out of date from here until a Strike refills them, so a frame without
    // strikes does not pay for the query.
    enemiesTaken_ = false;

    // The walk hands the records straight from their pools; the key is the
    // weapon's place among the matches, as in a list taken at the start.
    weapons_.ForEach<WeaponComponent, eng::Translation, eng::Rotation>(
        [&](eng::Entity e, int i, WeaponComponent& w, eng::Translation& t, eng::Rotation& r) {
            Move(e, i, w, t.value, r.value, dt);
            const auto link = m.GetManaged<EntitySceneObjectComponent>(e);
            // Copied after Move so that the scene object shows this frame's position. A weapon
            // whose scene object is gone still moves.
            if (link && link->sceneObject) link->sceneObject->GetTransform().SetPosition(t.value);
        });
}

// Moves p onto the first listed enemy that is within 4 units of the hero, carries no FenceTag and
// is not close to a spot already struck this frame. The range then becomes tempValue. If no enemy
// qualifies, w and p stay as they were.
bool WeaponStyleSystem::Strike(WeaponComponent& w, eng::Vec3& p) {
    eng::EntityManager& m = Manager();
    if (!enemiesTaken_) {
        enemiesTaken_ = true;
        enemyList_.clear();
        enemyPos_.clear();
        m_Query.Collect(enemyList_);
        for (eng::Entity e : enemyList_) enemyPos_.push_back(m.Get<eng::Translation>(e).value);
    }
    for (std::size_t i = 0; i < enemyList_.size(); ++i) {
        const eng::Vec3 q = enemyPos_[i];
        if (BattleMath::Dist2D(q, hero_) > 4) continue;
        if (m.Has<FenceTag>(enemyList_[i])) continue;
        bool struck = false;
        // Enemies closer together than 0.25 count as one target: after a strike on one, another
        // 0.1 away is passed over.
        for (const eng::Vec3& s : leidianList) struck = struck || BattleMath::Dist2D(s, q) < 0.25f;
        if (struck) continue;
        leidianList.push_back(q);
        p = {q.x, q.y, 0};
        w.range = w.tempValue;
        return true;
    }
    return false;
}

void WeaponStyleSystem::Move(eng::Entity e, int key, WeaponComponent& w, eng::Vec3& p, glm::quat& rot, float dt) {
    eng::Vec3& d = w.direction;
    const int mapKind = mapKind_;
    eng::Camera* camera = camera_;
    const eng::Vec2 size = screenSize_;
    // Projects p as it is at the call, so it must follow the move for the edge tests to see the
    // new position. The result points into the caller's `out`, or is null without a camera.
    auto screenOf = [&](eng::Vec3& out) -> const eng::Vec3* {
        if (!camera) return nullptr;
        out = camera->WorldToScreen(p);
        return &out;
    };
    // Sets the scene object's angle as well as the entity's rotation, because OnUpdate copies only
    // the position.
    auto face = [&]() {
        const float angle = BattleMath::FacingAngle({d.x, d.y});
        rot = BattleMath::RotationZ(angle);
        const auto link = Manager().GetManaged<EntitySceneObjectComponent>(e);
        if (link && link->sceneObject) link->sceneObject->GetTransform().SetLocalEulerZ(angle);
    };

    switch (w.weaponKind) {
        // Orbits the hero: spd is in radians a second and offset is a fixed phase, so offsets of 0
        // and pi sit opposite each other. At level 0 a radius of 2 gives a distance of 2.6.
        case 0: {
            w.angle += w.spd * dt;
            const float f = finalAttackSpd(1.3f);
            p = {hero_.x + f * w.radius * std::cos(w.angle + w.offset),
                 hero_.y + f * w.radius * std::sin(w.angle + w.offset), 0};
            break;
        }
        // Homes in on the target at 5 units a second, whatever spd says. When the target has no
        // position any more, the reference is dropped and the weapon stays where it is.
        case 1: {
            const eng::Translation* t = Manager().Find<eng::Translation>(w.target);
            if (t) {
                p += BattleMath::Unit3(t->value - p, {0, 0, 0}) * 5.0f * dt;
            } else {
                w.target = eng::kNullEntity;
            }
            break;
        }
        case 3: {
            // The heading is drawn once; drawing it on each update would make the weapon jitter
            // instead of fly.
            if (!w.hasInit) {
                w.hasInit = true;
                d = RandomDirection();
            }
            p.x += d.x * w.spd * dt * 1.5f;
            p.y += d.y * w.spd * dt * 1.5f;
            p.z = 0;
            eng::Vec3 s;
            EdgeBounce(d, p, screenOf(s), size, mapKind);
            face();
            break;
        }
        // The strike happens on the first update and the next one sets the range to 0, so the hit
        // lasts one frame. hasInit is set even when no enemy was found, so there is no second try.
        case 4:
            if (!w.hasInit) {
                w.hasInit = true;
                Strike(w, p);
            } else if (w.range != 0) {
                w.range = 0;
            }
            break;
        case 15: {
            // Normalising before each turn keeps rounding errors from building up in the
            // quaternion.
            rot = glm::normalize(rot) * glm::angleAxis(5.0f * dt, eng::Vec3(0, 0, 1));
            if (!w.hasInit) {
                w.hasInit = true;
                // Aims at where the hero stands on the first update; later hero movement does not
                // bend the path.
                d = BattleMath::Unit3(hero_ - p, {0, 0, 0});
            }
            p.x += d.x * w.spd * dt;
            p.y += d.y * w.spd * dt;
            p.z = -0.5f;
            eng::Vec3 s;
            EdgeBounce(d, p, screenOf(s), size, mapKind);
            break;
        }
        case 17:
            w.hasInit = true;
            p.x += w.spd * 0.4f * dt;
            p.z = 0;
            break;
        // Here touchOffset is the destination in world coordinates. The weapon flies there at 5.5
        // units a second and is removed once within 0.1 of it; a step at a dt of 0.02 is 0.11,
        // shorter than the 0.2 across that circle.
        case 105: {
            if (!w.hasInit) {
                w.hasInit = true;
                const eng::Vec2 to = w.touchOffset - eng::Vec2(p.x, p.y);
                const float l = glm::length(to);
                d = l > 1e-12f ? eng::Vec3(to / l, 0) : eng::Vec3(0, 0, 0);
            }
            p += d * 5.5f * dt;
            if (BattleMath::Dist2D(w.touchOffset, eng::Vec2(p.x, p.y)) < 0.1f) buffer_->AsWriter().Destroy(key, e);
            break;
        }
        case 333: {
            if (!w.hasInit) {
                w.hasInit = true;
                d = RandomDirection();
            }
            // The nudges add up and the direction is not normalised again, so speed wanders along
            // with heading.
            d.x += eng::Random::Range(-0.15f, 0.15f);
            d.y += eng::Random::Range(-0.1f, 0.1f);
            d.z = 0;
            p.x += d.x * w.spd * dt * 0.5f;
            p.y += d.y * w.spd * dt * 0.5f;
            p.z = 0;
            eng::Vec3 s;
            // Only the screen edges turn this kind, whatever the map; without a camera it never
            // bounces.
            if (const eng::Vec3* sp = screenOf(s)) {
                if (sp->x > size.x) Reverse(d.x, d);
                if (sp->x < 0) Reverse(d.x, d);
                if (sp->y < 0) Reverse(d.y, d);
                if (sp->y > size.y) Reverse(d.y, d);
            }
            face();
            break;
        }
        // tempValue is the phase: 0 widens the range at 2.5 a second, 1 narrows it again, and 2
        // leaves it alone. Starting from 0, each way takes about a second.
        case 334:
            if (w.tempValue == 0) {
                w.range += 2.5f * dt;
                if (w.range >= 2.5f) w.tempValue = 1;
            } else if (w.tempValue == 1) {
                w.range -= 2.5f * dt;
                if (w.range <= 0) w.tempValue = 2;
            }
            break;
        case 335:
            // IsHit comes from WeaponHitSteps::AfterHit. A rebound sets the range to 0 for 0.15 s,
            // which keeps the shot from hitting again at once.
            if (w.IsHit && w.NowReboundCount <= w.MaxReboundCount && w.range > 0) {
                w.IsHit = false;
                ++w.NowReboundCount;
                w.ReboundInviTime = 0.15f;
                const int a = eng::Random::Range(0, 10);
                const int b = eng::Random::Range(0, 10);
                // (0, 0) has no direction: the shot keeps its own.
                d = BattleMath::UnitXY(eng::Vec3(float(a), float(b), 0), d);
                w.range = 0;
            }
            // With a MaxReboundCount of 2 the third rebound raises the count to 3 and ends the
            // rebounding: AfterHit then stops marking hits.
            if (w.NowReboundCount > w.MaxReboundCount) {
                w.desSelfWhenTouch = true;
                w.IsAtkRebound = false;
            }
            if (w.ReboundInviTime > 0) w.ReboundInviTime -= dt;
            // At a dt of 0.06 the range returns on the third update, counting the one that
            // rebounded.
            if (w.ReboundInviTime <= 0 && w.range <= 0) w.range = 0.3f;
            p.x += d.x * w.spd * dt;
            p.y += d.y * w.spd * dt;
            p.z = -1;
            break;
        // Flies along the direction it was given; nothing here normalises it, so its length scales
        // the speed.
        case 888:
            p.x += d.x * w.spd * dt;
            p.y += d.y * w.spd * dt;
            p.z = -1;
            break;
        // Other kinds are not moved here, though OnUpdate still copies their position to the scene
        // object.
        default:
            break;
    }
}
