/*
 * Runs a drone that accompanies the hero and shoots at enemies. start() runs once, from OnEnabled
 * or LaunchPlane: it detaches the drone, remembers its offset from the hero and begins the
 * repeating "fire" call. Movement is either a follow tween that ends in hovering, or circling
 * through the repeating "round" call. Each mode change cancels the repeating calls before setting
 * up its own, so that shots do not double. A shot deals no damage itself; a damage entity is made
 * when it lands.
 */
#include "battle/heroes/PlaneBase.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/Hero3.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/EnemyComponent.h"
#include "core/services/GameDebug.h"
#include "core/tables/Template/static_weapon_attribute.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/World.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDroneRow = 17;
constexpr float kShotSpeed = 12;
constexpr float kFollowTime = 0.3f;

// Row 17's CD, a text in the table; the default stands when it is not a number.
float RowCd(const Template::static_weapon_attribute* row, float fallback) {
    if (!row) return fallback;
    char* end = nullptr;
    const float cd = std::strtof(row->CD.c_str(), &end);
    // `end` still at the start means no number was read. The negated comparison turns away zero,
    // negative values and NaN, none of which can serve as a repeat interval.
    if (end == row->CD.c_str() || !(cd > 0)) {
        GameDebug::LogError("drone: weapon row 17 has no usable CD: \"" + row->CD + "\"");
        return fallback;
    }
    return cd;
}

eng::SceneObject* RootObject() {
    const GameManager* game = GameManager::Instance.Get();
    return game && game->Root ? &game->Root->Owner() : nullptr;
}

}  // namespace

void PlaneBase::OnCreate() {
    // CallRepeating finds these methods by name, so the strings must match the ones used there.
    RegisterMethod("fire", [this] { fire(); });
    RegisterMethod("round", [this] { round(); });
}

// The offset is simply added, so the hero's scale and rotation do not affect it: a flipped hero
// keeps the drone on the same side.
eng::Vec3 PlaneBase::home() const { return (target ? target->GetTransform().Position() : eng::Vec3{}) + offset; }

void PlaneBase::start(float firstFire, bool follow) {
    init = true;
    tab = Template::static_weapon_attribute::Tables.Get(kDroneRow);
    fireRate = RowCd(tab, fireRate);
    // The parent and the local position must be read before SetParent: afterwards there is no
    // parent, and the local position is no longer relative to the hero.
    target = Owner().Parent();
    offset = GetTransform().LocalPosition();
    Owner().SetParent(nullptr, true);  // from now on the drone moves in world space
    if (follow) {
        moveToTarget();
        isMoving = true;
    } else {
        floating();
    }
    CallRepeating("fire", firstFire, fireRate);
}

void PlaneBase::OnEnabled() {
    fxFrie = Owner().Child(0);
    if (eng::SceneObject* flame = fxFrie.Get()) flame->SetActive(lv == 6);
    // Must come before the Hero3 lookup, because start() is what sets `target`. `init` keeps
    // start() to a single run, whether it is reached from here or from LaunchPlane.
    if (!init) start(1, false);
    if (target) hero3 = target->GetComp<Hero3>();
}

void PlaneBase::LaunchPlane(int id_, int lv_, eng::EntityManager* em) {
    id = id_;
    // Set before the object is activated, so that OnEnabled compares the new level when it decides
    // whether to show the flame.
    lv = lv_;
    entityManager = em;
    Owner().SetActive(true);
    if (!init) start(3, true);
}

void PlaneBase::ChangeLv(int lv_) {
    lv = lv_;
    if (eng::SceneObject* flame = Owner().Child(0)) flame->SetActive(lv == 6);
}

void PlaneBase::killTweens() {
    if (floatingTC) floatingTC->Stop();
    if (targetTC) targetTC->Stop();
    floatingTC.reset();
    targetTC.reset();
}

void PlaneBase::floating() {
    isMoving = false;
    if (floatingTC) floatingTC->Stop();
    eng::Transform& t = GetTransform();
    // The last argument is a speed because of BySpeed: 0.2 units at 0.1 a second take 2 s each
    // way, back and forth without end, starting from the drone's present height.
    floatingTC = eng::TransformTweens::MoveY(t, t.Position().y + 0.2f, 0.1f);
    floatingTC->BySpeed().Eased(eng::Ease::Linear).Looped(-1, eng::LoopMode::Yoyo);
}

void PlaneBase::FollowTarget() {
    if (isMoving) return;
    moveToTarget();
    isMoving = true;
}

void PlaneBase::moveToTarget() {
    // The hover tween has to stop first, as it would go on writing the height that the follow
    // tween also sets.
    killTweens();
    targetPos = home();
    targetTC = eng::TransformTweens::Move(GetTransform(), targetPos, kFollowTime);
    targetTC->Eased(eng::Ease::Flash).Unscaled();
    eng::Ref<PlaneBase> self(this);
    targetTC->WhenUpdated([self] {
        PlaneBase* p = self.Get();
        if (!p || !p->targetTC) return;
        // The hero may move during the flight, so each update compares home with the current end
        // and re-aims once they differ by 0.00001 units or more (the test is on the square).
        const eng::Vec3 now = p->home();
        const eng::Vec3 d = now - p->targetPos;
        if (glm::dot(d, d) >= 1e-10f) {
            p->targetPos = now;
            p->targetTC->ChangeEnd(now, kFollowTime);
        }
    });
    targetTC->WhenDone([self] {
        if (PlaneBase* p = self.Get()) p->floating();
    });
}

void PlaneBase::OnFrame() {
    const HeroManager* manager = HeroShot::Manager();
    if (!manager || !init) return;
    const eng::Vec3 hero = manager->POS();
    const eng::Vec3 me = GetTransform().Position();
    // Only the distance in x and y counts. At exactly 3 units the drone is still left alone.
    if (glm::length(eng::Vec2{me.x - hero.x, me.y - hero.y}) > 3) {
        isMoving = true;
        moveToTarget();
    }
    if (!isRoundAttack && target) {
        const eng::Vec3 heroScale = target->GetTransform().LocalScale();
        // Copies the hero's scale so the drone faces the same way. Comparing x is enough to notice
        // a flip, which changes the sign of x.
        if (GetTransform().LocalScale().x != heroScale.x) GetTransform().SetLocalScale(heroScale);
    }
}

void PlaneBase::fire() {
    entityManager = &eng::World::Default().Manager();
    // A target with no health left is dropped before the search, so the same call can already pick
    // another one.
    if (!targetEntity.IsNull())
        if (const EnemyComponent* c = entityManager->Find<EnemyComponent>(targetEntity); c && c->Hp <= 0)
            targetEntity = eng::kNullEntity;
    FindNearestTarget();
    if (TargetEntityPos.x != EnemySearch::kNone && !targetEntity.IsNull()) insPoint();
}

void PlaneBase::FindNearestTarget() {
    eng::EntityManager& em = entityManager ? *entityManager : eng::World::Default().Manager();
    const eng::Vec3 me = GetTransform().Position();
    const eng::Vec2 from{me.x, me.y};
    // A target is kept while it exists within checkArea, even if another enemy comes closer; the
    // search runs only when there is none. If it finds nothing, TargetEntityPos keeps its old
    // value, and the null entity is what stops fire() from shooting.
    if (targetEntity.IsNull()) {
        const EnemySearch::Found f = EnemySearch::Nearest(em, from, checkArea, true);
        if (f.Ok()) {
            targetEntity = f.entity;
            TargetEntityPos = f.pos;
        }
        return;
    }
    if (const eng::Translation* t = em.Exists(targetEntity) ? em.Find<eng::Translation>(targetEntity) : nullptr) {
        const eng::Vec2 p{t->value.x, t->value.y};
        if (glm::length(p - from) < checkArea) {
            TargetEntityPos = p;
            return;
        }
    }
    // The target is gone or out of reach. No replacement is sought here, so this call fires no
    // shot and the next one searches again.
    targetEntity = eng::kNullEntity;
    TargetEntityPos = EnemySearch::kNoTarget;
}

void PlaneBase::insPoint() {
    const float tx = TargetEntityPos.x;
    const float ty = TargetEntityPos.y;
    eng::SceneObject* root = RootObject();
    // Scatters the mark by up to 0.1 on each axis. The shot flies to the target position itself,
    // but the damage entity is made at the mark.
    const eng::Vec3 markAt{eng::Random::Range(tx - 0.1f, tx + 0.1f), eng::Random::Range(ty - 0.1f, ty + 0.1f), 0.1f};
    eng::SceneObject* marker = eng::Templates::Instantiate("Fx/FX_feixing_point", eng::InstantiateAt{markAt, 0}, root);
    if (std::isnan(tx) || std::isnan(ty)) {
        if (marker) eng::SceneObject::Destroy(marker);
        return;
    }
    const eng::Vec3 from = GetTransform().Position();
    eng::SceneObject* shot = eng::Templates::Instantiate("Fx/" + fxName, eng::InstantiateAt{from, 0}, root);
    if (shot) {
        eng::Transform& t = shot->GetTransform();
        t.SetLocalScale({0.5f, 0.5f, 1});
        t.SetUp({tx - from.x, ty - from.y, 0});
        // The drone, mark or shot may be gone before the landing, so the callback holds references
        // it can test, and `markAt` stands in for a missing mark.
        eng::Ref<eng::SceneObject> markRef(marker);
        eng::Ref<eng::SceneObject> shotRef(shot);
        eng::Ref<PlaneBase> self(this);
        // The level is fixed at launch, whereas the damage and the skill state are read at
        // landing.
        const int weaponLv = lv;
        eng::TransformTweens::Move(t, {tx, ty, 0}, kShotSpeed)
            ->BySpeed()
            .Eased(eng::Ease::Linear)
            .WhenDone([self, markRef, shotRef, weaponLv, markAt] {
                HeroManager* manager = HeroShot::Manager();
                const HeroBase* hero = manager ? manager->HeroBaseProxy.Get() : nullptr;
                const PlaneBase* p = self.Get();
                // Sorts the hit as either skill or main weapon, never both. If the drone or its
                // Hero3 is gone, it counts as main weapon.
                const bool skill = p && p->hero3 && p->hero3->isUseSkill;
                if (manager && hero) {
                    const eng::SceneObject* m = markRef.Get();
                    WeaponComponent w;
                    w.weaponId = 103;
                    w.weaponKind = 999;
                    w.weaponLv = weaponLv;
                    w.dmg = hero->WeaponFinalDmg();
                    w.range = 0.3f;
                    w.desSelfWhenTouch = true;
                    w.isMainWeapon = !skill;
                    w.isSkillWeapon = skill;
                    eng::EntityManager& em = eng::World::Default().Manager();
                    HeroShot::Make(em, manager->bulletEmptyEntity, m ? m->GetTransform().Position() : markAt, w,
                                   "drone");
                }
                // Outside the test above, so the mark and the shot are removed even when no damage
                // entity could be made.
                if (eng::SceneObject* m = markRef.Get()) eng::SceneObject::Destroy(m);
                if (eng::SceneObject* s = shotRef.Get()) eng::SceneObject::Destroy(s);
            });
    }
    ++curFireIndex;

    HeroManager* manager = HeroShot::Manager();
    Hero3* h3 = hero3.Get();
    // HitTimes lives in Hero3, so drones of the same hero add to one count, and it rises only
    // while isSkill41 is set. Without isSkill42 the 200th shot sets off the burst and the count
    // restarts at 0; with it, the 120th does.
    if (manager && h3 && manager->isSkill41 && ++h3->HitTimes >= (manager->isSkill42 ? 120 : 200)) {
        h3->HitTimes = 0;
        const eng::Vec3 at{tx, ty, 0};
        HeroShot::Effect("FX_Character3_Z", at);
        StartRoutine(burst(at, lv, h3->WeaponFinalDmg()));
    }
}

eng::Routine PlaneBase::burst(eng::Vec3 at, int weaponLv, int damage) {
    co_await eng::WaitForSeconds(0.5f);
    // Looked up after the wait, as the manager may have gone in that half second.
    HeroManager* manager = HeroShot::Manager();
    if (!manager) co_return;
    WeaponComponent w;
    w.weaponId = 999;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = damage;
    w.range = 0.3f;
    eng::EntityManager& em = eng::World::Default().Manager();
    HeroShot::SetLifetime(em, HeroShot::Make(em, manager->bulletEmptyEntity, at, w, "drone burst"), 4.5f);
}

void PlaneBase::ChangeAttackDist() {
    CancelAllCalls();
    fxName = "FX_feixing_huang";
    if (!isMoving) {
        moveToTarget();
        isMoving = true;
    }
    checkArea = 3.5f;
    // A first delay of 0 asks for a shot at once at the new range; later ones follow at the usual
    // rate.
    CallRepeating("fire", 0, fireRate);
}

void PlaneBase::ARoundFire(bool isMaxLv, int index) {
    if (isMaxLv) {
        fxName = "FX_feixing_huang";
        if (const HeroManager* m = HeroShot::Manager(); m && m->HeroBaseProxy) dmg = m->HeroBaseProxy->WeaponFinalDmg();
    }
    count = 2;
    CancelAllCalls();
    killTweens();
    // Makes FollowTarget return early, so it cannot start a follow tween while the drone circles.
    isMoving = true;
    targetPos = home();
    isRoundAttack = true;
    eng::Ref<PlaneBase> self(this);
    eng::TransformTweens::Move(GetTransform(), targetPos, 0.5f)->WhenDone([self] {
        // This tween is not stored, so killTweens does not reach it. The isRoundAttack test keeps
        // the circling from starting if the mode ended during the 0.5 s flight.
        if (PlaneBase* p = self.Get(); p && p->isRoundAttack) p->CallRepeating("round", 0, 0.004f);
    });
    // Staggers the drones: index 0 fires at once, index 2 after 0.4 s.
    CallRepeating("fire", static_cast<float>(index) * 0.2f, fireRate);
}

void PlaneBase::round() {
    const HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    eng::Transform& t = GetTransform();
    // The drone's own z rotation holds the running angle of the circle, and RotOffset shifts it.
    // The circle has a radius of 1 around the hero's current position.
    t.SetLocalEulerZ(t.LocalEulerZ() + eng::Time::Delta() * 0.25f);
    const float a = t.LocalEulerZ() + RotOffset;  // the degrees value, used as radians
    const eng::Vec3 hero = manager->POS();
    t.SetPosition({hero.x + std::cos(a), hero.y + std::sin(a), 0});
}

void PlaneBase::StopAroundFire() {
    count = 4;
    isRoundAttack = false;
    CancelAllCalls();
    // Hovering starts wherever the circle left the drone. It also clears isMoving, so FollowTarget
    // works again.
    floating();
    CallRepeating("fire", 1, fireRate);
}

void PlaneBase::DisablePlane() {
    isRoundAttack = false;
    CancelAllCalls();
    killTweens();
    Owner().SetActive(false);
}
