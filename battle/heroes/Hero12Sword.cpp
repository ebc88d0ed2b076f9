/*
 * Flies one sword out and back as a chain of tweens, each leg starting the next from its
 * completion callback. Below level 6 it stays under the ring and swings along a curve; with a
 * target it leaves the ring, flies in world space and rejoins at the end. IsAkting is up for the
 * whole flight and keeps the orbit slot from moving the sword. stopFlight must run before a new
 * launch, as it ends the old tweens and puts the sword back on the ring.
 */
#include "battle/heroes/Hero12Sword.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/FollowSceneObjectTag.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <glm/glm.hpp>

#include <cmath>

namespace {

constexpr int kWeaponId = 112;
// Seconds per leg: an untargeted flight takes 0.2 + 0.5 + 0.8 = 1.5, a targeted one 0.25 + 0.7 +
// 0.8 = 1.75.
constexpr float kOut = 0.2f;
constexpr float kOut6 = 0.25f;
constexpr float kSwing = 0.5f;
constexpr float kHome = 0.8f;
constexpr float kFlight = 0.7f;
constexpr int kSwingPoints = 100;

// The angle a sword points along `v` at: the angle of v plus 270 degrees;
// the old angle for a zero vector.
float PointAlong(eng::Vec2 v, float old) {
    if (glm::length(v) < 1e-6f) return old;
    return glm::degrees(std::atan2(v.y, v.x)) + 270.0f;
}

eng::Vec3 Unit(eng::Vec3 v) {
    const float len = glm::length(v);
    // A sword exactly at the ring centre has no direction; zero avoids a division by zero.
    return len < 1e-6f ? eng::Vec3{0, 0, 0} : v / len;
}

}  // namespace

void Hero12Sword::OnCreate() {
    Fx1 = Owner().ChildByName("Fx1");
    Fx6 = Owner().ChildByName("Fx6");
}

void Hero12Sword::OnEnabled() {
    if (eng::SceneObject* fx = eng::Templates::Instantiate(FxShow)) {
        // Parented without keeping its world placement, then zeroed, so the effect sits on the
        // sword. It is made on every enable, including the return after a flight.
        fx->SetParent(&Owner(), false);
        fx->GetTransform().SetLocalPosition({0, 0, 0});
        fx->GetTransform().SetLocalEulerZ(0);
    }
    if (IsFrist) firstShow();
}

void Hero12Sword::firstShow() {
    // Later enables skip this method, so the sword keeps its one entity instead of gaining another
    // per flight.
    IsFrist = false;
    IsShow = true;
    HeroManager* manager = HeroShot::Manager();
    const HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
    if (!manager || !hero) return;
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = hero->WeaponLv();
    w.dmg = hero->WeaponFinalDmg();
    w.range = 0.3f;
    w.isMainWeapon = true;
    w.hitFx = 2;
    eng::EntityManager& em = eng::World::Default().Manager();
    _entity = HeroShot::Make(em, manager->bullet12Entity, GetTransform().Position(), w, "hero 12 sword");
    if (_entity.IsNull()) return;
    // The entity follows the sword's object, so the hit area moves with it on the ring and in
    // flight.
    if (auto follow = em.AddManaged<FollowSceneObjectTag>(_entity)) follow->TargetSceneObject = &Owner();
}

void Hero12Sword::UpLevel() {
    const HeroManager* manager = HeroShot::Manager();
    const HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
    if (!hero || _entity.IsNull()) return;
    eng::EntityManager& em = eng::World::Default().Manager();
    // Only the damage is rewritten; the entity made at first show stays in use.
    if (WeaponComponent* w = em.Find<WeaponComponent>(_entity)) w->dmg = hero->WeaponFinalDmg();
}

void Hero12Sword::ShowFx(int lv) {
    if (eng::SceneObject* o = Fx1.Get()) o->SetActive(lv < 6);
    if (eng::SceneObject* o = Fx6.Get()) o->SetActive(lv >= 6);
}

void Hero12Sword::OnFrame() {
    // The ring keeps a positive scale when the hero is mirrored.
    eng::SceneObject* ring = bindingModel.Get();
    if (!ring || !ring->Parent()) return;
    // Copying the parent's scale cancels a mirror: -1 on the hero times -1 on the ring gives 1.
    ring->GetTransform().SetLocalScale(ring->Parent()->GetTransform().LocalScale());
}

// A unit vector at right angles to `dir`, with y above zero unless `dir` is vertical: (0.6, 0.8)
// gives (-0.8, 0.6). The vertical case is split off because the slope divides by x.
eng::Vec3 Hero12Sword::GetVerticalDir(eng::Vec3 dir) {
    if (dir.x == 0) return {1, 0, 0};
    return Unit({-dir.y / dir.x, 1, 0});
}

std::vector<eng::Vec3> Hero12Sword::SwingPath(eng::Vec3 p, eng::Vec3 dir) {
    const eng::Vec3 end = p + 0.5f * GetVerticalDir(dir);
    // Control point of a quadratic Bezier curve. Set 0.5 outward from the midpoint, it makes the
    // path bulge 0.25 at its middle.
    const eng::Vec3 control = (p + end) * 0.5f + 0.5f * dir;
    std::vector<eng::Vec3> points;
    points.reserve(kSwingPoints);
    // Starts at 1 because the sword already stands on `p`; the last point is exactly `end`.
    for (int i = 1; i <= kSwingPoints; ++i) {
        const float t = static_cast<float>(i) / kSwingPoints;
        const float u = 1 - t;
        points.push_back(u * u * p + 2 * t * u * control + t * t * end);
    }
    return points;
}

float Hero12Sword::SwingTurn(eng::Vec3 p, eng::Vec3 side) {
    return (p.y > 0 && side.x <= 0) || (p.y <= 0 && side.x > 0) ? 180.0f : -180.0f;
}

void Hero12Sword::stopFlight() {
    if (step_) step_->Stop();
    if (TeMove) TeMove->Stop();
    step_ = nullptr;
    TeMove = nullptr;
    // Also reaches the swing's turn tween, which no field holds.
    eng::Tweens::StopOf(&GetTransform());
    // A sword called back mid-flight starts from where it is, on the ring again.
    if (detached_) {
        Owner().SetParent(bindingModel.Get(), true);
        detached_ = false;
    }
}

void Hero12Sword::hide() { Owner().SetActive(false); }

void Hero12Sword::LaunchAtk() {
    // Must come before LocalPosition is read: it puts a detached sword back under the ring, and
    // only then is the position relative to the centre.
    stopFlight();
    IsAkting = true;
    Owner().SetActive(true);
    eng::Transform& t = GetTransform();
    const eng::Vec3 dir = Unit(t.LocalPosition());
    const eng::Vec3 p = dir * kStrikeOut;
    eng::Ref<Hero12Sword> self = this;
    step_ = eng::TransformTweens::MoveLocal(t, p, kOut);
    step_->WhenDone([self, p, dir] {
        if (!self) return;
        eng::Transform& tr = self->GetTransform();
        const eng::Vec3 side = GetVerticalDir(dir);
        // Each leg replaces step_, so stopFlight can end whichever one is running.
        self->step_ = eng::TransformTweens::FollowPathLocal(tr, SwingPath(p, dir), kSwing);
        self->step_->Eased(eng::Ease::Linear);
        // Same duration and easing as the path, so turn and travel keep pace.
        eng::TransformTweens::TurnBy(tr, SwingTurn(p, side), kSwing)->Eased(eng::Ease::Linear);
        self->step_->WhenDone([self] {
            if (self) self->home();
        });
    });
}

void Hero12Sword::home() {
    eng::Transform& t = GetTransform();
    eng::Ref<Hero12Sword> self = this;
    // The goal is the ring centre, not the slot; the slot takes the sword back once IsAkting
    // drops.
    step_ = eng::TransformTweens::MoveLocal(t, {0, 0, 0}, kHome);
    step_->WhenUpdated([self] {
        if (!self) return;
        eng::Transform& tr = self->GetTransform();
        const eng::Vec3 p = tr.LocalPosition();
        tr.SetLocalEulerZ(PointAlong({-p.x, -p.y}, tr.LocalEulerZ()));
        // Hides before the tween ends. IsAkting stays up until then, so the slot does not show the
        // sword again early.
        if (glm::length(p) < kHideHome) self->hide();
    });
    step_->WhenDone([self] {
        if (!self) return;
        self->IsAkting = false;
        self->hide();
    });
}

void Hero12Sword::LaunchAtk(eng::Vec2 target) {
    if (target.x == 999 && target.y == 999) {
        LaunchAtk();
        return;
    }
    localTargetPos = target;
    stopFlight();
    IsAkting = true;
    Owner().SetActive(true);
    eng::Transform& t = GetTransform();
    const eng::Vec3 p = Unit(t.LocalPosition()) * kStrikeOut;
    eng::Ref<Hero12Sword> self = this;
    step_ = eng::TransformTweens::MoveLocal(t, p, kOut6);
    step_->WhenDone([self, target] {
        if (self) self->flyTo(target);
    });
}

void Hero12Sword::flyTo(eng::Vec2 target) {
    // Leaving the ring while keeping the world position stops the hero's movement from dragging
    // the sword off its world-space target.
    Owner().SetParent(nullptr, true);
    detached_ = true;
    if (TeMove) TeMove->Stop();
    eng::Ref<Hero12Sword> self = this;
    TeMove = eng::TransformTweens::Move(GetTransform(), {target.x, target.y, 0}, kFlight);
    // Both handles now name the same tween, so a recall works through either.
    step_ = TeMove;
    TeMove->WhenUpdated([self, target] {
        if (!self) return;
        eng::Transform& tr = self->GetTransform();
        const eng::Vec3 p = tr.Position();
        tr.SetEulerZ(PointAlong(target - eng::Vec2{p.x, p.y}, tr.EulerZ()));
    });
    TeMove->WhenDone([self] {
        if (self) self->flyHome();
    });
}

void Hero12Sword::flyHome() {
    eng::SceneObject* ring = bindingModel.Get();
    // Taken once, so the sword flies to where the ring was when it turned back. Without a ring it
    // stays in place, and the completion below still ends the attack.
    const eng::Vec3 centre = ring ? ring->GetTransform().Position() : GetTransform().Position();
    eng::Ref<Hero12Sword> self = this;
    step_ = eng::TransformTweens::Move(GetTransform(), centre, kHome);
    step_->WhenUpdated([self, centre] {
        if (!self) return;
        eng::Transform& tr = self->GetTransform();
        const eng::Vec3 p = tr.Position();
        tr.SetEulerZ(PointAlong(eng::Vec2{centre.x - p.x, centre.y - p.y}, tr.EulerZ()));
        if (glm::length(centre - p) < kHideHome6) self->hide();
    });
    step_->WhenDone([self] {
        if (!self) return;
        // Back under the ring before IsAkting drops, since the slot then writes local coordinates.
        if (self->detached_) self->Owner().SetParent(self->bindingModel.Get(), true);
        self->detached_ = false;
        self->hide();
        self->IsAkting = false;
    });
}
