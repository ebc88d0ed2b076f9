/*
 * Runs a stationary boss whose blades do the fighting. Two repeating ticks, Skill1 and Skill2,
 * share busy flags and counters and start the launch coroutine, which sends each blade through
 * fly, one tween per leg. BeHit sets off two passive blades once each: OnFrame steers the first,
 * while the second cycles between PassiveSkill2Atk and rushSkill through tween callbacks. Dead
 * destroys the blades and stops calls, routines and tweens before handing over to the base class.
 */
#include "battle/bosses/Boss10.h"

#include "battle/bosses/BossMoves.h"
#include "battle/world/BossComponent.h"
#include "battle/world/Spawner.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>

namespace {

constexpr float kFollowSpeed = 1.5f;
constexpr float kRushSpeed = 5;
constexpr eng::Vec2 kLineStart{0.25f, 0.001f};
constexpr eng::Vec2 kLineEnd{0.25f, 4};

}  // namespace

Boss10::Boss10() {
    attackDist = 8;
    RegisterMethod("Skill1", [this] { Skill1(); });
    RegisterMethod("Skill2", [this] { Skill2(); });
}

void Boss10::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity, eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    GameDebug::LogShowy(fmt::format("hp:{}", _hp));
    const eng::Vec2 l1 = BossMoves::ArenaMin(), l2 = BossMoves::ArenaMax();
    const float cx = (l1.x + l2.x) / 2;
    const float by = l2.y - 1.5f;
    Tra().SetPosition({cx, by, 0});
    const float hw = kBoxWidth / 2, hh = kBoxHeight / 2;
    // The corners are absolute arena coordinates, computed once from the starting position: x runs
    // from cx - 2.5 to cx + 2.5 and y from by - 1.2 to by + 1.2, with the two higher corners
    // first.
    EditBossComponent([&](BossComponent& boss) {
        boss.IsBoxCollision = true;
        boss.Limit1 = {cx - hw, by + hh};
        boss.Limit2 = {cx + hw, by + hh};
        boss.Limit3 = {cx - hw, by - hh};
        boss.Limit4 = {cx + hw, by - hh};
    });
    if (eng::Skeleton* s = spin.Get()) {
        if (auto entry = s->State().Play(0, "Show", false)) {
            eng::Ref<Boss10> self(this);
            entry->WhenComplete([self](eng::TrackItem& e) {
                if (self) self->ResetIdle(&e);
            });
        }
    }
    // Skill2 ticks from 1 s and Skill1 from 2 s, so Skill2 opens the fight.
    CallRepeating("Skill1", 2, 2);
    CallRepeating("Skill2", 1, 3);
}

void Boss10::ResetIdle(eng::TrackItem*) {
    // A completion that arrives after death must not replace what the skeleton plays then.
    if (isDead) return;
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Idle", true);
}

void Boss10::Skill1() {
    // Use1Count is 3 after three uses, and from then on this returns until Skill2 zeroes it, which
    // forces a change of skill.
    if (isUseSkill2 || isUseSkill1 || Use1Count > 2 || isDead) return;
    isUseSkill1 = true;
    StartRoutine(launch(1, 8));
    Use1Count += 1;
    Use2Count = 0;
}

void Boss10::Skill2() {
    if (isUseSkill2 || isUseSkill1 || Use2Count > 1 || isDead) return;
    isUseSkill2 = true;
    StartRoutine(launch(2, 10));
    Use1Count = 0;
    Use2Count += 1;
}

// The caller's busy flag is cleared at the very end, after 5 x 0.5 s of launching plus rest. The
// flights are not awaited: the last blade of skill 1 leaves at 2 s and lands at 6 s, well inside
// the 10.5 s. An early exit leaves the flag set, which changes nothing because a dead boss starts
// no skill anyway.
eng::Routine Boss10::launch(int skill, float rest) {
    const float left = BossMoves::ArenaMin().x, right = BossMoves::ArenaMax().x;
    for (int i = 0; i < 5; ++i) {
        // A dead boss launches nothing more.
        if (isDead) co_return;
        // The rows lie 3, 3.75, 4.5, 5.25 and 6 units below the arena top.
        const float y = BossMoves::ArenaMax().y - 3 - 0.75f * float(i);
        eng::SceneObject* blade = eng::Templates::Instantiate(WeaponPre, eng::InstantiateAt{{left, y, 0}, 0});
        if (blade) {
            allInsWeapon.emplace_back(blade);
            if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss10Blade(dmg, blade);
            // A leg's tilt and mirror are applied on arrival, so they shape the look of the
            // following leg. The values in the last leg are not used.
            std::vector<Leg> legs;
            if (skill == 1)
                legs = {{{right, y, 0}, 2, 0, true}, {{left, y, 0}, 2, 0, true}};
            else
                legs = {{{right, y, 0}, 1.5f, -15, false},
                        {{left, y - 1, 0}, 1.5f, 0, true},
                        {{right, y - 1, 0}, 1.5f, 0, true}};
            fly(blade, std::move(legs), 0);
        }
        co_await eng::WaitForSeconds(0.5);
    }
    co_await eng::WaitForSeconds(rest);
    (skill == 1 ? isUseSkill1 : isUseSkill2) = false;
}

// Flies one leg and calls itself for the next when the tween is done. At index == legs.size() the
// blade leaves allInsWeapon and is destroyed. It is passed as a Ref because Dead may destroy it in
// mid-flight, and the chain then simply ends.
void Boss10::fly(eng::Ref<eng::SceneObject> blade, std::vector<Leg> legs, std::size_t index) {
    eng::SceneObject* o = blade.Get();
    if (!o) return;
    if (index >= legs.size()) {
        allInsWeapon.erase(std::remove(allInsWeapon.begin(), allInsWeapon.end(), blade), allInsWeapon.end());
        eng::SceneObject::Destroy(o);
        return;
    }
    const Leg leg = legs[index];
    auto move = eng::TransformTweens::Move(o->GetTransform(), leg.end, leg.seconds);
    move->Eased(eng::Ease::Linear);
    eng::Ref<Boss10> self(this);
    // The legs are captured by value, since the parameter no longer exists when the tween ends.
    move->WhenDone([self, blade, legs, index] {
        Boss10* b = self.Get();
        eng::SceneObject* obj = blade.Get();
        if (!b || !obj) return;
        const Leg& done = legs[index];
        if (index + 1 < legs.size()) {
            // A turn (0, 180, 0) about y is a mirror here; one about z a tilt.
            obj->GetTransform().SetLocalEulerZ(done.eulerZ);
            obj->GetTransform().SetLocalScale({done.mirrored ? -1.0f : 1.0f, 1, 1});
        }
        b->fly(blade, legs, index + 1);
    });
}

// Both thresholds are tested on each call, and the flags limit each passive to one start. With
// maxHp 1000 they lie at 600 and 300, so a call that finds curHp at 250 with neither flag set
// starts both.
void Boss10::BeHit() {
    BossBase::BeHit();
    if (double(maxHp) * 0.6 >= double(curHp) && !isUsePS1) {
        isUsePS1 = true;
        PassiveSkill1();
    }
    if (double(curHp) <= double(maxHp) * 0.3 && !isUsePS2) {
        isUsePS2 = true;
        PassiveSkill2();
    }
}

eng::SceneObject* Boss10::randomBlade() {
    const eng::Vec2 l1 = BossMoves::ArenaMin(), l2 = BossMoves::ArenaMax();
    const eng::Vec3 at{eng::Random::Range(l1.x, l2.x), eng::Random::Range(l1.y, l2.y - 3), 0};
    return eng::Templates::Instantiate(WeaponPre, eng::InstantiateAt{at, 0});
}

void Boss10::PassiveSkill1() {
    PassiveSkillObj1 = randomBlade();
    StartRoutine(IEPS1());
}

eng::Routine Boss10::IEPS1() {
    co_await eng::WaitForSeconds(0.1);
    if (isDead) co_return;
    if (eng::SceneObject* o = PassiveSkillObj1.Get())
        if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss10Blade(dmg, o);
}

// Idle until PassiveSkill1 has made its blade. The blade already follows the hero during the 0.1 s
// before IEPS1 passes it to the spawner.
void Boss10::OnFrame() {
    eng::SceneObject* o = PassiveSkillObj1.Get();
    if (!o) return;
    eng::Transform& t = o->GetTransform();
    const eng::Vec3 h = BossMoves::HeroPos();
    const eng::Vec3 p = t.Position();
    const eng::Vec2 gap{h.x - p.x, h.y - p.y};
    const float len = glm::length(gap);
    const float step = kFollowSpeed * eng::Time::Delta();
    if (len > 1e-6f) {
        // A step longer than the gap is cut to the gap, so the blade lands on the hero instead of
        // swinging past. A frame of 0.02 s allows 0.03 units.
        const eng::Vec2 move = len <= step ? gap : gap / len * step;
        t.SetPosition({p.x + move.x, p.y + move.y, p.z});
    }
    t.SetLocalScale({h.x > p.x ? 1.0f : -1.0f, 1, 1});
}

void Boss10::PassiveSkill2() {
    PassiveSkillObj2 = randomBlade();
    StartRoutine(IEPS2());
}

eng::Routine Boss10::IEPS2() {
    co_await eng::WaitForSeconds(0.1);
    if (isDead) co_return;
    eng::SceneObject* o = PassiveSkillObj2.Get();
    if (!o) co_return;
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss10Blade(dmg, o);
    // If the blade has no such child, spriteRenderer stays empty and PassiveSkill2Atk returns
    // without starting the rush cycle.
    if (eng::SceneObject* line = o->ChildByName("RedLine")) spriteRenderer = line->GetComp<eng::SpriteRenderer>();
    PassiveSkill2Atk();
}

// One round of the cycle: telegraph, then rushSkill, whose end calls back here. A missing blade, a
// missing line or the boss's death ends it.
void Boss10::PassiveSkill2Atk() {
    eng::SceneObject* o = PassiveSkillObj2.Get();
    eng::SpriteRenderer* line = spriteRenderer.Get();
    if (!o || !line || isDead) return;
    eng::Ref<Boss10> self(this);
    tc = BossMoves::Telegraph(*line, kLineStart, kLineEnd, 2, *o, &direction, [self] {
        Boss10* b = self.Get();
        eng::SceneObject* obj = b ? b->PassiveSkillObj2.Get() : nullptr;
        if (!obj) return;
        // Start point and hero distance are sampled once the telegraph ends, and rushSkill passes
        // them on unchanged.
        b->startPos = obj->GetTransform().Position();
        b->moveDistance = glm::length(BossMoves::HeroPos() - b->startPos);
        b->rushSkill();
    });
}

void Boss10::rushSkill() {
    if (isDead) return;
    eng::SceneObject* o = PassiveSkillObj2.Get();
    if (!o) return;
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(98);
    eng::Transform& t = o->GetTransform();
    t.SetLocalScale({BossMoves::HeroPos().x > t.Position().x ? -1.0f : 1.0f, 1, 1});
    const float len = glm::length(direction);
    // A zero direction cannot be normalised, so the rush then goes straight down.
    const eng::Vec3 v = len > 1e-6f ? direction / len : eng::Vec3(0, -1, 0);
    eng::Ref<Boss10> self(this);
    rushTc = BossMoves::Rush(*o, t, v, kRushSpeed, startPos, moveDistance, offset, [self] {
        if (self) self->PassiveSkill2Atk();
    });
}

void Boss10::Dead() {
    for (eng::SceneObject* o : {PassiveSkillObj1.Get(), PassiveSkillObj2.Get()})
        if (o) eng::SceneObject::Destroy(o);
    if (eng::SpriteRenderer* line = spriteRenderer.Get()) eng::SceneObject::Destroy(&line->Owner());
    for (auto it = allInsWeapon.rbegin(); it != allInsWeapon.rend(); ++it)
        if (eng::SceneObject* o = it->Get()) eng::SceneObject::Destroy(o);
    allInsWeapon.clear();
    CancelAllCalls();
    // The launches stop with the death: no blade is made after it.
    StopAllRoutines();
    // Either tween is null if the second passive never got that far.
    if (tc) tc->Stop();
    if (rushTc) rushTc->Stop();
    BossBase::Dead();
}
