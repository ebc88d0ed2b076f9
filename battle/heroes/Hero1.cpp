/*
 * Fires hero 1's weapon in two stages. A charge sends a bullet that carries zero damage, and the
 * positions collected in RangePosList become explosions on the hero's next frame, with the damage
 * set there. Charge time lives in the manager's TotalMana: a level or the skill's end assigns it
 * from ChargeTime, while the skill's start scales it. The skill animation's completion gives
 * movement and firing back.
 */
#include "battle/heroes/Hero1.h"

#include "battle/flow/HeroManager.h"
#include "battle/heroes/EnemySearch.h"
#include "battle/heroes/HeroShot.h"
#include "battle/world/SpriteSheetAnimation_Data.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kWeaponId = 101;
constexpr float kShotSpeed = 6;
constexpr float kShotRange = 0.3f;

}  // namespace

// Takes 24% off per level above the first: 1.5 at level 1, 1.14 at level 2, about 0.38 at level 6.
// Levels below 1 also give 1.5.
float Hero1::ChargeTime(int lv) {
    float x = 1.5f;
    for (int i = 1; i < lv; ++i) x = x + x * -0.24f;
    return x;
}

// Replaces the base step: hero 1 takes no crit bonus every fifth level.
void Hero1::LvUp() {
    // Assigned from the level and not scaled, so calling this twice for one level gives the same
    // time.
    if (HeroManager* manager = HeroShot::Manager()) manager->TotalMana = ChargeTime(weaponLv);
}

void Hero1::WeaponAttack() {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    eng::EntityManager& em = entityManager();
    const eng::Vec3 from = HeroShot::HeroPos();
    const EnemySearch::Found target = EnemySearch::Nearest(em, {from.x, from.y});
    // Leaves before attackTimes is touched, so a charge with no enemy in reach does not count
    // toward the big shot.
    if (!target.Ok()) return;
    targetEntity = target.entity;
    targetEntityPos = target.pos;
    const eng::Vec2 d = glm::normalize(target.pos - eng::Vec2{from.x, from.y});
    const eng::Vec3 dir{d.x, d.y, 0};

    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponLv = weaponLv;
    w.spd = kShotSpeed;
    w.dmg = 0;
    w.range = kShotRange;
    w.direction = dir;
    w.carrier = true;
    eng::Entity templ;
    if (weaponLv >= 6) {
        w.weaponKind = 335;
        w.weaponLv = 6;
        w.tempValue = 1;
        w.IsAtkRebound = true;
        w.MaxReboundCount = 2;
        templ = manager->bullet1BEntity;
    } else {
        bool big = false;
        // The counter moves only while gear skill 35 is held. Four shots bring it to 4; the next
        // makes it 5, resets it to 0 and is the big one.
        if (manager->isSkill35 && ++attackTimes >= 5) {
            attackTimes = 0;
            big = true;
        }
        w.weaponKind = 888;
        w.desSelfWhenTouch = true;
        w.tempValue = big ? 1.0f : 0.0f;
        templ = big ? manager->bullet1BEntity : manager->bullet1Entity;
    }
    HeroShot::Link(em, HeroShot::Make(em, templ, from, w, "hero 1"));
}

void Hero1::OnFrame() {
    HeroBase::OnFrame();
    // Explosions queued by this frame's hit tests come out now, in hit order.
    std::vector<W1Class> queued;
    // Emptying the list before the loop means a hit queued while explosions are being made waits
    // for the next frame and cannot disturb the iteration.
    queued.swap(RangePosList);
    for (const W1Class& hit : queued) insBomb(hit.Pos, hit.Val);
}

void Hero1::insBomb(eng::Vec3 pos, float val) {
    HeroManager* manager = HeroShot::Manager();
    if (!manager) return;
    // Level 6 alone makes the explosion large; only a value of 1 also marks it as overload.
    const bool big = weaponLv == 6 || val == 1;
    const bool overload = val == 1;
    eng::EntityManager& em = entityManager();
    WeaponComponent w;
    w.weaponId = kWeaponId;
    w.weaponKind = 999;
    w.weaponLv = weaponLv;
    w.dmg = WeaponFinalDmg();
    w.range = 0;  // opened at the sheet's frame 2 by the template's AniFinishComponent
    w.tempValue = big ? 1.0f : 0.5f;
    w.isMainWeapon = true;
    w.isOverload = overload;
    // The condition is overload and gear skill 36 together; any other case gets 0.5.
    w.overloadPer = overload && manager->isSkill36 ? 0.8f : 0.5f;
    const eng::Entity e = HeroShot::Make(em, manager->bullet1RangeEntity, pos, w, "hero 1 explosion");
    if (e.IsNull()) return;

    SpriteSheetAnimation_Data sheet;
    sheet.currentFrame = 0;
    sheet.frameCount = 16;
    sheet.UvGrid_X = 4;
    sheet.UvGrid_Y = 4;
    sheet.isOneTime = true;
    sheet.frameTimerCD = 0.7f;
    sheet.flip = 1;
    sheet.firstKey = true;
    sheet.readAll = true;
    sheet.scaleX = sheet.scaleY = big ? 2.0f : 1.2f;
    sheet.matIndex = big ? 8 : 7;
    sheet.color = eng::kWhite;
    sheet.mQuaternion = glm::quat{1, 0, 0, 0};
    sheet.layer = 0;
    em.Add(e, sheet);
    HeroShot::Link(em, e);
    HeroShot::Sound(31);
}

void Hero1::LaunchSkill() {
    if (eng::Skeleton* skeleton = skeletonAni.Get()) {
        // The callback can run after the hero is gone, so it holds a Ref and checks it instead of
        // capturing `this`.
        eng::Ref<Hero1> self(this);
        if (auto entry = skeleton->State().Play(0, "Change", false))
            entry->WhenComplete([self](eng::TrackItem& item) {
                if (Hero1* hero = self.Get()) hero->onAniFinsh(item);
            });
    }
    changeFx = Owner().ChildByName("fire");
    if (eng::SceneObject* fx = changeFx.Get()) fx->SetActive(true);
    // Scaled from the current value, e.g. 1.14 to 0.57 at level 2. SkillFinish recomputes from the
    // level instead of doubling, so a level gained meanwhile is counted.
    if (HeroManager* manager = HeroShot::Manager()) manager->TotalMana *= 0.5f;
}

void Hero1::onAniFinsh(eng::TrackItem& /*entry*/) {
    if (HeroManager* manager = HeroShot::Manager()) {
        manager->MoveSwitch = true;
        manager->FireSwitch = true;
        manager->InvincibleSwitch = false;
    }
}

void Hero1::SkillFinish() {
    if (eng::Skeleton* skeleton = skeletonAni.Get()) skeleton->State().Play(0, "Idle", true);
    if (HeroManager* manager = HeroShot::Manager()) {
        manager->TankSwitch = false;
        manager->InvincibleSwitch = false;
        manager->TotalMana = ChargeTime(weaponLv);
    }
    if (eng::SceneObject* fx = changeFx.Get()) fx->SetActive(false);
}
