/*
 * Fires in one of two ways, chosen by weaponLv in WeaponAttack. Below level 6 a charge looks for a
 * target, turns the hero to it and starts fire(), which calls itself again by name until the burst
 * is done and delayFinish ends it; isFiring and CanFlipHero hold the pose and the facing
 * meanwhile. At level 6 a charge creates a single flame at the muzzle and needs no target. The
 * skill starts waves of bottles or fire walls, whose routines leave burning patches through
 * patch(). suffix selects the animation set for the current weapon.
 */
#include "battle/heroes/Hero5.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/heroes/JoystickDriver.h"
#include "battle/world/BulletComponent.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "core/player/GlabolData.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWeaponId = 105;

void Show(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* g = o.Get()) g->SetActive(on);
}

// The pellet's (A) and the burning patch's (B) sheets: nine frames on 3 x 3.
SpriteSheetAnimation_Data Sheet(float scale, int mat, glm::quat rotation) {
    SpriteSheetAnimation_Data s;
    s.currentFrame = 1;
    s.frameCount = 9;
    s.frameTimerCD = 4;
    s.UvGrid_X = s.UvGrid_Y = 3;
    s.flip = 1;
    s.firstKey = s.readAll = true;
    s.scaleX = s.scaleY = scale;
    s.matIndex = mat;
    s.color = eng::kWhite;
    s.mQuaternion = rotation;
    s.layer = 2;
    return s;
}

glm::quat RotZ(float degrees) { return glm::angleAxis(glm::radians(degrees), eng::Vec3{0, 0, 1}); }

}  // namespace

void Hero5::OnCreate() {
    HeroBase::OnCreate();
    RegisterMethod("fire", [this] { fire(); });
    RegisterMethod("delayFinish", [this] { delayFinish(); });
    RegisterMethod("delayCheckldle", [this] { delayCheckldle(); });
    RegisterMethod("rotWeapon", [this] { rotWeapon(); });
    RegisterMethod("insFirewall", [this] { insFirewall(); });
    RegisterMethod("dropBottleOut", [this] { dropBottleOut(); });
}

// Picks the nozzle by skill 45 at the time of the call. Both callers ask only while
// fireWeaponTrans is empty, so once a nozzle is found, gaining the skill later does not swap it.
void Hero5::lookUpNozzle() {
    const HeroManager* manager = HeroShot::Manager();
    fireWeaponTrans = Owner().ChildByName(manager && manager->isSkill45 ? "FX_J005_atkend_3" : "FX_J005_atkend_2");
}

void Hero5::OnFirstFrame() {
    eng::SceneObject& root = Owner();
    insPointTrans = root.ChildByName("InsPoint");
    fireFx = root.ChildByName("huoxing");
    if (eng::SceneObject* muzzleObj = insPointTrans.Get()) muzzleFx = muzzleObj->ChildByName("qiangkou");
    if (!fireWeaponTrans) lookUpNozzle();
}

eng::Vec3 Hero5::muzzle() const {
    const eng::SceneObject* m = insPointTrans.Get();
    // Without an InsPoint child, shots start from the hero's position.
    return m ? m->GetTransform().Position() : HeroShot::HeroPos();
}

// Measures from straight up and drops the sign, so the hero's facing has to supply the side: (1,
// 0) gives 90, turned into 270 when facing right, and (-1, 0) gives 90 when facing left. The
// facing must therefore match d, and a left-facing hero needs an x scale of exactly -1.
float Hero5::Angle(eng::Vec2 d) const {
    const float a = std::abs(std::atan2(d.x, d.y)) * 180.0f / 3.14159265f;
    return Owner().GetTransform().LocalScale().x == -1 ? a : 360.0f - a;
}

void Hero5::FindNearestTarget() {
    const eng::Vec3 from = HeroShot::HeroPos();
    const EnemySearch::Found f = EnemySearch::Nearest(entityManager(), {from.x, from.y}, checkArea);
    if (f.Ok()) {
        targetEntity = f.entity;
        targetEntityPos = f.pos;
    } else {
        // Only the position is reset; targetEntity keeps its former value. Test targetEntityPos to
        // learn whether the search succeeded.
        targetEntityPos = EnemySearch::kNoTarget;
    }
}

void Hero5::WeaponAttack() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    if (weaponLv >= 6) {
        // The flag starts the looping sound once; without it, each flame would start another loop.
        if (!IsPlayerLoopSe) {
            IsPlayerLoopSe = true;
            HeroShot::LoopSound(72, 999);
        }
        const eng::Vec2 d = EnemySearch::AimDirection();
        WeaponComponent w;
        w.weaponId = kWeaponId;
        w.weaponKind = 888;
        w.weaponLv = weaponLv;
        w.spd = 10;
        w.dmg = WeaponFinalDmg();
        // The reach grows with BulletScale: a value of 5 gives 0.4 + 0.1 = 0.5.
        w.range = 0.4f + 0.02f * static_cast<float>(GlabolData::BulletScale);
        w.direction = {d.x, d.y, 0};
        w.isMainWeapon = true;
        eng::EntityManager& em = entityManager();
        const eng::Entity e = HeroShot::Make(em, manager->bullet5BulletNew, muzzle(), w, "hero 5 flame");
        if (e.IsNull()) return;
        HeroShot::SetRotationZ(em, e, Angle(d));
        em.Add(e, eng::Scale{eng::Vec3{0.1f}});
        HeroShot::Link(em, e);
        // With skill 45 the flame gets a lifetime of 0.35 s set here.
        if (manager->isSkill45) HeroShot::SetLifetime(em, e, 0.35f);
        return;
    }
    FindNearestTarget();
    if (targetEntityPos != EnemySearch::kNoTarget) onFindTarget();
}

void Hero5::onFindTarget() {
    // Keeps the facing chosen below for the whole burst; delayFinish() gives the flip back.
    if (HeroManager* manager = HeroShot::Manager()) manager->CanFlipHero = false;
    const float heroX = GetTransform().Position().x;
    // Must come before fire(), because Angle() reads the facing from this scale.
    GetTransform().SetLocalScale({targetEntityPos.x > heroX ? 1.0f : -1.0f, 1, 1});
    isFiring = true;
    fire();
}

// Fires one spread and schedules the next. targetEntityPos is not searched again, so a burst keeps
// aiming at the spot where the enemy stood when it began, while the muzzle position is read
// afresh.
void Hero5::fire() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    ++curAttackTimes;
    if (eng::Skeleton* skeleton = skeletonAni.Get()) {
        if (isMoving) {
            const std::string name = "Moving attack" + suffix;
            // The looped animation is left running if it already plays, so a burst on the move
            // does not jump back to its first frame; a standing shot replays its animation from
            // the start.
            if (CurrentAnimation() != name) skeleton->State().Play(0, name, true);
        } else {
            skeleton->State().Play(0, "Attack" + suffix, false);
        }
    }
    Show(muzzleFx, true);
    eng::EntityManager& em = entityManager();
    for (int i = -1; i <= 1; ++i) {
        const eng::Vec3 at = muzzle();
        const eng::Vec2 v = targetEntityPos - eng::Vec2{at.x, at.y};
        // Turns the aim by -0.2, 0 and 0.2 rad, about 11.5 degrees to either side. An aim of (1,
        // 0) becomes roughly (0.98, 0.2) for i = 1.
        const float a = static_cast<float>(i) * 0.2f;
        const eng::Vec2 d =
            glm::normalize(eng::Vec2{v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)});
        WeaponComponent w;
        w.weaponId = kWeaponId;
        w.weaponKind = 999;
        w.weaponLv = weaponLv;
        w.dmg = WeaponFinalDmg();
        w.range = 0.3f;
        w.desSelfWhenTouch = true;
        w.isMainWeapon = true;
        w.IsFxToEntityDes = true;
        const eng::Entity e = HeroShot::Make(em, manager->bullet5Entity, at, w, "hero 5 pellet");
        if (e.IsNull()) continue;
        const glm::quat rot = RotZ(Angle(d));
        em.Add(e, eng::Rotation{rot});
        em.Add(e, BulletComponent{140, {d.x, d.y, 0}, 0, false});
        em.Add(e, Sheet(0.35f, 9, rot));
        HeroShot::Link(em, e);
    }
    // At level 3, spreads go out at 0, 0.15 and 0.3 s, and the burst ends 0.1 s after the last.
    // weaponLv is read at each spread, so a level gained during a burst lengthens it. The test is
    // for equality, so the count must not get past weaponLv.
    if (curAttackTimes == weaponLv) {
        curAttackTimes = 0;
        CallLater("delayFinish", 0.1f);
    } else {
        CallLater("fire", 0.15f);
    }
}

void Hero5::delayFinish() {
    Show(muzzleFx, false);
    isFiring = false;
    if (HeroManager* manager = HeroShot::Manager()) manager->CanFlipHero = true;
}

void Hero5::ChangeWeaponLv(int lv) {
    weaponLv = std::min(lv, 6);
    // The switch of weapon runs for exactly 6. A higher lv is capped above and returns here, which
    // keeps it from starting a second repeating rotWeapon.
    if (lv != 6) return;
    suffix.assign(1, '2');  // the flamethrower's animations
    // The level can reach 6 before the first frame has looked the nozzle up, so it is fetched here
    // if needed.
    if (!fireWeaponTrans) lookUpNozzle();
    Show(fireWeaponTrans, true);
    if (HeroManager* manager = HeroShot::Manager()) {
        manager->TotalMana = 0.1f;
        manager->StopRenderManaUI();
    }
    CallRepeating("rotWeapon", 0.5f, 0.02f);
}

void Hero5::rotWeapon() {
    const eng::Joystick* stick = finger.Get();
    eng::SceneObject* nozzle = fireWeaponTrans.Get();
    // Tests the present deflection but turns by the last one, so letting go of the stick leaves
    // the nozzle where it points.
    if (!stick || !nozzle || glm::length(stick->Deflection()) < 1e-5f) return;
    nozzle->GetTransform().SetLocalEulerZ(JoystickDriver::DirectionAngleOf(stick->LastDeflection()));
}

void Hero5::OnMove() {
    checkSkillWeapon();
    if (specialMoveMode == 2) clampToCorridor();
    isMoving = true;
    // A burst owns the animation while isFiring is set. Including suffix in the comparison makes
    // the change to the level 6 set happen on the next move.
    if (!isFiring && CurrentAnimation() != "Move" + suffix) PlayLooped("Move" + suffix);
}

void Hero5::OnIdle() {
    checkAbilityFort();
    isMoving = false;
    if (!isFiring) CallLater("delayCheckldle", 0.1f);
}

// Runs 0.1 s after OnIdle. The name check keeps a late or repeated call from restarting an idle
// loop that already plays.
void Hero5::delayCheckldle() {
    if (CurrentAnimation() != "Idle" + suffix) PlayLooped("Idle" + suffix);
}

void Hero5::LaunchSkill() {
    Show(fireFx, true);
    const HeroManager* manager = HeroShot::Manager();
    const bool wall = manager && manager->isSkill44;
    if (wall)
        insFirewall();
    else
        dropBottleOut();
    // The kind of wave is settled at launch and used for the calls at 4 and 8 s too, so gaining
    // skill 44 during the skill does not change them. The names must be registered in OnCreate.
    const char* wave = wall ? "insFirewall" : "dropBottleOut";
    CallLater(wave, 4);
    CallLater(wave, 8);
}

void Hero5::SkillFinish() {
    PlayLooped("Move" + suffix);
    Show(fireFx, false);
}

eng::Vec3 Hero5::GetCirclePoint(int index) const {
    const eng::Vec3 pos = HeroShot::HeroPos();
    // Ten steps of 0.62 rad make 6.2, nearly a full circle. Index 0 lies 1.8 units to the right,
    // and index 5, at 3.1 rad, almost straight left.
    const float a = 0.62f * static_cast<float>(index);
    return {pos.x + 1.8f * std::cos(a), pos.y + 1.8f * std::sin(a), 0};
}

void Hero5::bottle(eng::Vec3 from, eng::Vec2 landing, float kind) {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 105;
    w.weaponLv = weaponLv;
    // The landing point travels in touchOffset and the kind in tempValue: 1 for a bottle of the
    // ring, 3 for the one that opens a fire wall. No damage is set here; patch() sets it for the
    // fire.
    w.touchOffset = landing;
    w.tempValue = kind;
    w.isSkillWeapon = true;
    eng::EntityManager& em = entityManager();
    const eng::Entity e = HeroShot::Make(em, manager->bullet5BulletBottle, from, w, "hero 5 bottle");
    if (e.IsNull()) return;
    em.Add(e, eng::Scale{eng::Vec3{0.5f}});
    HeroShot::Link(em, e);
}

void Hero5::dropBottleOut() {
    HeroShot::Sound(73);
    for (int i = 0; i < 10; ++i) StartRoutine(dropBottle(i));
}

// Bottle i waits i x 0.1 s, so the last starts at 0.9 s and its patch appears at 1.4 s, well
// before the next wave at 4 s.
eng::Routine Hero5::dropBottle(int i) {
    co_await eng::WaitForSeconds(static_cast<float>(i) * 0.1f);
    // Worked out after the wait, so the ring follows a walking hero from bottle to bottle. p is
    // then kept, which puts the patch at the bottle's landing point even if the hero moves on.
    const eng::Vec3 p = GetCirclePoint(i);
    bottle(HeroShot::HeroPos(), {p.x, p.y}, 1);
    co_await eng::WaitForSeconds(0.5f);
    insAreaFire(p);
}

void Hero5::insAreaFire(eng::Vec3 pos) { patch(pos, true); }

// A burning patch (its sheet B) or a fire-wall flame (no sheet of its own).
void Hero5::patch(eng::Vec3 pos, bool sheet) {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    // Takes dph directly, whereas pellets and flames use WeaponFinalDmg().
    w.dmg = dph;
    w.range = 0.4f;
    w.isSkillWeapon = true;
    eng::EntityManager& em = entityManager();
    const eng::Entity e = HeroShot::Make(em, manager->bullet5BulletFire, {pos.x, pos.y, 0}, w, "hero 5 patch");
    if (!e.IsNull() && sheet) em.Add(e, Sheet(1, 3, glm::quat{1, 0, 0, 0}));
}

void Hero5::insFirewall() {
    HeroShot::Sound(73);
    StartRoutine(firewall());
}

eng::Routine Hero5::firewall() {
    co_await eng::WaitForSeconds(0.1f);
    const eng::Vec3 pos = HeroShot::HeroPos();
    const eng::Vec3 hero = GetTransform().Position();
    bottle(pos, {hero.x, hero.y + 2}, 3);
    eng::SceneObject* trail =
        eng::Templates::Instantiate("Fx/FX_J005_atkend_1_Trail", eng::InstantiateAt{{pos.x + 2, pos.y + 2, 0}, 0});
    if (!trail) co_return;
    const float x = pos.x;
    const float y = pos.y;
    // The corners are fixed from here on and do not follow the hero. The trail starts at the upper
    // right corner, 2 units from the first point, and the path itself is 16 units long: 18 in all,
    // or 1.5 s at speed 12.
    const std::vector<eng::Vec3> square{{x, y + 2, 0},     {x + 2, y + 2, 0}, {x + 2, y - 2, 0},
                                        {x - 2, y - 2, 0}, {x - 2, y + 2, 0}, {x, y + 2, 0}};
    auto path = eng::TransformTweens::FollowPath(trail->GetTransform(), square, 12, eng::PathKind::Linear);
    // Shared, because the callback goes on using the sum after this routine has returned.
    auto sum = std::make_shared<float>(0.0f);
    eng::Ref<eng::SceneObject> trailRef(trail);
    // The hero or the trail may be gone while the path still runs, so the callback holds
    // references and checks both before placing a flame.
    eng::Ref<Hero5> self(this);
    path->BySpeed().Eased(eng::Ease::Linear).Delayed(0.5f);
    path->WhenUpdated([self, trailRef, sum] {
        *sum += eng::Time::Delta();
        // At most one flame is placed per update, and the surplus time is dropped. At 60 updates a
        // second that means every second one, about 0.4 units apart.
        if (*sum < 0.025f) return;
        *sum = 0;
        const eng::SceneObject* t = trailRef.Get();
        if (Hero5* hero = self.Get(); hero && t) {  // a fire-wall flame
            const eng::Vec3 p = t->GetTransform().Position();
            hero->patch({p.x, p.y, 0}, false);
        }
    });
}
