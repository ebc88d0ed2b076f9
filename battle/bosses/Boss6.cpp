/*
 * Runs the boss as a chain of timed calls and animation callbacks. Attack is the hub: it picks the
 * next of three skills and schedules it by name, and the skill leads back to Attack when its clip,
 * flight or stun ends. The skills share stoneList, whose entries can die while listed, so they are
 * tested or purged before use. Build must have wired the child objects, and Init placed the
 * stones, before the first Attack. Callbacks hold a Ref and test it, since a clip or tween may
 * report after the boss is gone.
 */
#include "battle/bosses/Boss6.h"

#include "battle/bosses/BossMoves.h"
#include "battle/flow/UIManager.h"
#include "battle/world/BossComponent.h"
#include "battle/world/Spawner.h"
#include "core/player/GlabolData.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/Components.h"
#include "engine/ecs/EntityManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr float kDepthReach = 1.7f;
constexpr float kStoneHit = 0.5f;
constexpr float kHeroReach = 1;
constexpr float kSafeReach = 1;
constexpr float kTrailSpeed = 8;

constexpr auto DistanceXY = &BossMoves::DistanceXY;
constexpr auto PlaySound = &BossMoves::PlaySound;

eng::ParticleSystem* MakeParticle(eng::SceneObject& root, const char* name) {
    eng::SceneObject* o = eng::SceneObject::Create(name, &root);
    auto* p = o->AddComp<eng::ParticleSystem>();
    p->SetPlayOnEnable(false);
    return p;
}

void Replay(eng::ParticleSystem* p) {
    if (p) p->Play();
}

void StopAndClear(eng::ParticleSystem* p) {
    if (!p) return;
    p->Stop();
    p->Clear();
}

}  // namespace

// The strings are the keys for CallLater, CallRepeating and CancelCalls, so a key renamed here
// must change at its call sites too; "insSkill3Weapon" is both started and cancelled by name.
Boss6::Boss6() {
    attackDist = 8;
    RegisterMethod("Attack", [this] { Attack(); });
    RegisterMethod("skill1Rush", [this] { skill1Rush(); });
    RegisterMethod("skillEarth", [this] { skillEarth(); });
    RegisterMethod("skillPowerWave", [this] { skillPowerWave(); });
    RegisterMethod("skill2Fx", [this] { skill2Fx(); });
    RegisterMethod("insSkill3Weapon", [this] { insSkill3Weapon(); });
    RegisterMethod("clearSafeStone", [this] { clearSafeStone(); });
    RegisterMethod("hitBack", [this] { hitBack(); });
}

void Boss6::Build(eng::SceneObject& root) {
    Boss6* boss = root.AddComp<Boss6>();
    eng::SceneObject* label = eng::SceneObject::Create("text", &root);
    label->GetTransform().SetLocalPosition({0, 1.3f, -0.1f});
    label->GetTransform().SetLocalScale({0.13f, 0.13f, 0.13f});
    auto* t = label->AddComp<eng::WorldText>();
    t->SetHeight(3);
    t->SetColor({1, 0.9f, 0.3f, 1});
    label->SetActive(false);
    boss->text = t;
    boss->collectionParticle = MakeParticle(root, "collectionParticle");
    boss->runParticle = MakeParticle(root, "runParticle");
    boss->shieldParticle = MakeParticle(root, "shieldParticle");
    boss->shieldDisappearParticle = MakeParticle(root, "shieldDisappearParticle");
    boss->skill1Particle = MakeParticle(root, "skill1Particle");
    boss->skill2Particle = MakeParticle(root, "skill2Particle");
    boss->skill3Particle = MakeParticle(root, "skill3Particle");
    eng::ParticleSystem* dizzy = MakeParticle(root, "dizzleParticle");
    // Unlike the other systems this one plays when enabled, because stars switches its whole
    // object on and off and calls no Play.
    dizzy->SetPlayOnEnable(true);
    dizzy->Owner().GetTransform().SetLocalPosition({0, 1, 0});
    dizzy->Owner().SetActive(false);
    boss->dizzleParticle = &dizzy->Owner();
}

void Boss6::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                 eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    initStone();
    CallLater("Attack", 1);
}

void Boss6::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss6::stars(bool on) {
    if (eng::SceneObject* o = dizzleParticle.Get()) o->SetActive(on);
}

void Boss6::showText(bool on) {
    eng::WorldText* t = text.Get();
    if (!t) return;
    t->SetText(std::to_string(shieldCurHp));
    t->Owner().SetActive(on);
}

// Offsets are added to the boss's position at this moment, and the stones stay put when it moves:
// from (1, 2) the first offset gives (-1.5, 0.5). stoneList tracks the scene effect, not the
// entity.
void Boss6::initStone() {
    const eng::Vec3 at = Tra().Position();
    Spawner* spawner = Spawner::Instance.Get();
    for (const eng::Vec3& offset : stonePos) {
        const eng::Vec3 p = at + offset;
        eng::SceneObject* fx = eng::Templates::Instantiate(kStone, eng::InstantiateAt{p, 0});
        if (spawner && spawner->entityManager && !spawner->stoneEntity.IsNull()) {
            const eng::Entity stone = spawner->entityManager->Instantiate(spawner->stoneEntity);
            spawner->entityManager->Set(stone, eng::Translation{{p.x, p.y, 2}});
        }
        if (fx) stoneList.emplace_back(fx);
    }
}

// Accepts null because the earth skill's trail may arrive after its stone has gone. The erase
// invalidates iterators, so a caller looping over stoneList must leave its loop right after this
// call.
void Boss6::destroyStone(eng::SceneObject* stoneFx) {
    if (!stoneFx) return;
    eng::Templates::Instantiate(kStoneBreak, eng::InstantiateAt{stoneFx->GetTransform().Position(), 0});
    std::erase_if(stoneList, [stoneFx](const eng::Ref<eng::SceneObject>& s) { return !s || s.Get() == stoneFx; });
    eng::SceneObject::Destroy(stoneFx);
}

// With a stone at y 1, a hero at 1.6 gives 1.1 > 1 and z 3, while a hero at 1.4 gives 0.9 and z
// -3. When several stones are in reach, the last in the list decides.
void Boss6::OnFrame() {
    if (isDead) return;
    const eng::Vec3 hero = BossMoves::HeroPos();
    for (const auto& stone : stoneList) {
        const eng::SceneObject* s = stone.Get();
        if (!s) continue;
        const eng::Vec3 p = s->GetTransform().Position();
        if (DistanceXY(p, hero) < kDepthReach) GlabolData::OverrideZ = hero.y - 0.5f > p.y ? 3.0f : -3.0f;
    }
}

// The count modulo 3 gives rush, earth, wave in turn. Stars go off first because both stuns end by
// calling Attack.
void Boss6::Attack() {
    stars(false);
    if (isDead) return;
    attackTimes += 1;
    play("Idle", true);
    std::erase_if(stoneList, [](const eng::Ref<eng::SceneObject>& s) { return !s; });
    switch (attackTimes % 3) {
        case 1:
            CallLater("skill1Rush", 1);
            break;
        case 2:
            if (stoneList.empty()) {
                // Calling Attack again moves the count from, say, 2 to 3, and 3 % 3 is 0, so the
                // wave is scheduled instead. The recursion goes one level deep.
                Attack();
                return;
            }
            CallLater("skillEarth", 1);
            break;
        default:
            CallLater("skillPowerWave", 1);
            break;
    }
}

// Waits for the wind-up clip, or charges at once if there is no clip to report its end. Reaching
// the hero or hitting a stone stops the chase, and either way leads back to Attack.
void Boss6::skill1Rush() {
    PlaySound(98);
    Replay(collectionParticle.Get());
    eng::Ref<Boss6> self(this);
    auto charge = [self] {
        if (!self || self->isDead) return;
        Replay(self->runParticle.Get());
        self->rushTime = 0;
        self->play("Skill1_Moving", true);
        auto move = BossMoves::Chase(self->Tra(), self->spd > 0 ? self->spd : 2);
        // Raw, because the callback is stored in the tween itself: capturing the shared pointer
        // would make the tween keep itself alive.
        auto* m = move.get();
        move->WhenUpdated([self, m] {
            if (!self) return;
            Boss6& b = *self;
            // rushTime grows by 0.25 a second from 0, so the floor of 2 holds for 8 s; at 10 s the
            // speed is 2.5 and at 12 s it reaches the cap of 3.
            b.rushTime = std::min(b.rushTime + eng::Time::Delta() * 0.25f, 3.0f);
            b.spd = std::max(b.rushTime, 2.0f);
            BossMoves::FaceHero(b.Tra());
            const eng::Vec3 hero = BossMoves::HeroPos();
            if (!m->Finished()) m->ChangeEnd({hero.x, hero.y, 0}, b.spd);
            const eng::Vec3 p = b.Tra().Position();
            if (DistanceXY(p, hero) < kHeroReach) {
                if (auto* r = b.runParticle.Get()) r->Stop();
                m->Stop();
                eng::SkeletonState::ItemPtr hit;
                if (eng::Skeleton* s = b.spin.Get()) hit = s->State().Play(0, "Skill1_Hit", true);
                Replay(b.skill1Particle.Get());
                if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss6Bullet({hero.x, hero.y, 0}, b.dmg * 4);
                if (hit) {
                    // The hit clip loops and may report completion more than once; the shared flag
                    // keeps a later report from starting a second chain of attacks.
                    auto once = std::make_shared<bool>(false);
                    hit->WhenComplete([self, once](eng::TrackItem&) {
                        if (*once || !self) return;
                        *once = true;
                        self->Attack();
                    });
                } else {
                    b.Attack();
                }
            }
            for (const auto& stone : b.stoneList) {
                eng::SceneObject* s = stone.Get();
                if (!s) continue;
                const eng::Vec3 sp = s->GetTransform().Position();
                const float d = DistanceXY(b.Tra().Position(), sp);
                if (d < kDepthReach) {
                    eng::Vec3 q = b.Tra().Position();
                    q.z = q.y > sp.y ? 3.0f : -3.0f;
                    b.Tra().SetPosition(q);
                }
                if (d < kStoneHit) {
                    if (auto* r = b.runParticle.Get()) r->Stop();
                    m->Stop();
                    b.stars(true);
                    b.play("Vertigo", true);
                    b.CallLater("Attack", 3);
                    PlaySound(87);
                    b.destroyStone(s);
                    // destroyStone has just erased from the list being walked, so the loop cannot
                    // go on.
                    break;
                }
            }
        });
    };
    eng::SkeletonState::ItemPtr ready;
    if (eng::Skeleton* s = spin.Get()) ready = s->State().Play(0, "Skill1_Ready", false);
    if (ready)
        ready->WhenComplete([charge](eng::TrackItem&) { charge(); });
    else
        charge();
}

// The Skill2 clip is the time limit for breaking the shield. If it completes, held spends a stone;
// if HitShield reaches zero first, it replaces the clip and schedules Attack itself. canHit and
// the counter are reset here because a broken shield leaves them at false and 0.
void Boss6::skillEarth() {
    PlaySound(86);
    stars(false);
    Replay(shieldParticle.Get());
    controlBossShield(true);
    canHit = true;
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Skill2", false);
    shieldCurHp = shieldMaxHp;
    if (eng::WorldText* t = text.Get()) {
        // Never mirrored, whichever way the boss faces.
        const float x = Tra().LocalScale().x < 0 ? -0.13f : 0.13f;
        t->GetTransform().SetLocalScale({x, 0.13f, 0.13f});
    }
    showText(true);
    CallLater("skill2Fx", 5.85f);
    eng::Ref<Boss6> self(this);
    auto held = [self] {
        if (!self) return;
        Boss6& b = *self;
        b.showText(false);
        StopAndClear(b.shieldParticle.Get());
        Replay(b.shieldDisappearParticle.Get());
        Replay(b.skill2Particle.Get());
        b.controlBossShield(false);
        std::erase_if(b.stoneList, [](const eng::Ref<eng::SceneObject>& s) { return !s; });
        if (b.stoneList.empty()) {
            b.Attack();
            return;
        }
        eng::SceneObject* trail = eng::Templates::Instantiate(kTrail, eng::InstantiateAt{b.Tra().Position(), 0});
        const int pick = eng::Random::Range(0, int(b.stoneList.size()));
        eng::Ref<eng::SceneObject> stone = b.stoneList[std::size_t(pick)];
        b.play("Idle", true);
        if (!trail) {
            b.destroyStone(stone.Get());
            b.Attack();
            return;
        }
        eng::Ref<eng::SceneObject> trailRef(trail);
        auto fly = eng::TransformTweens::Move(trail->GetTransform(), stone->GetTransform().Position(), kTrailSpeed);
        // Makes kTrailSpeed a speed, not a duration: a stone 4 units away is reached in 0.5 s.
        fly->BySpeed();
        fly->WhenDone([self, stone, trailRef] {
            // Comes before the boss check so that the trail is removed even if the boss died
            // during its flight.
            if (trailRef) eng::SceneObject::Destroy(trailRef.Get());
            if (!self || self->isDead) return;
            self->destroyStone(stone.Get());
            self->Attack();
        });
    };
    if (entry)
        entry->WhenComplete([held](eng::TrackItem&) { held(); });
    else
        held();
}

void Boss6::skill2Fx() { Replay(skill2Particle.Get()); }

// A counted hit costs one point whatever its damage, then shuts the gate until hitBack. Thirty
// points have 29 gaps of 0.1 s between them, so breaking the shield takes at least 2.9 s. At zero
// the gate stays shut, which keeps the counter from falling below 0 during the stun.
void Boss6::HitShield() {
    if (!canHit) return;
    canHit = false;
    shieldCurHp -= 1;
    showText(true);
    if (shieldCurHp != 0) {
        CallLater("hitBack", 0.1f);
        return;
    }
    showText(false);
    controlBossShield(false);
    StopAndClear(shieldParticle.Get());
    Replay(shieldDisappearParticle.Get());
    stars(true);
    play("Vertigo", true);  // replaces "Skill2": no stone is spent
    CallLater("Attack", 5);
}

void Boss6::hitBack() { canHit = true; }

void Boss6::controlBossShield(bool flag) {
    EditBossComponent([flag](BossComponent& boss) { boss.isShielding = flag; });
}

// Lasts as long as the Skill3 clip. Shelters are drawn from tempStoneList, a copy that
// setSafeStone uses up, so the wave takes no stone from stoneList.
void Boss6::skillPowerWave() {
    waveTimes = 0;
    stars(false);
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Skill3", false);
    std::erase_if(stoneList, [](const eng::Ref<eng::SceneObject>& s) { return !s; });
    if (stoneList.empty()) {
        safeStoneIndex = -1;
    } else {
        tempStoneList = stoneList;
        safeStoneIndex = eng::Random::Range(0, int(tempStoneList.size()));
        setSafeStone();
    }
    eng::Ref<Boss6> self(this);
    auto over = [self] {
        if (!self) return;
        if (eng::ParticleSystem* p = self->skill3Particle.Get()) {
            StopAndClear(p);
            p->Owner().SetParent(&self->Owner(), false);
        }
        self->CancelCalls("insSkill3Weapon");
        self->Attack();
    };
    if (entry) entry->WhenComplete([over](eng::TrackItem&) { over(); });
    CallRepeating("insSkill3Weapon", 0.25f, 0.06f);
    if (eng::ParticleSystem* p = skill3Particle.Get()) {
        p->Owner().SetParent(nullptr, true);
        p->Play();
    }
    // Must stay last: over cancels the repeating strikes, and if it ran before CallRepeating it
    // would find nothing to cancel and the strikes would go on.
    if (!entry) over();
}

// The chosen stone leaves tempStoneList, so one wave cannot pick it twice. After the erase
// safeStoneIndex no longer points at it; the shelter's place is known through safeShieldGO.
void Boss6::setSafeStone() {
    waveTimes += 1;
    if (safeStoneIndex < 0 || safeStoneIndex >= int(tempStoneList.size())) return;
    eng::SceneObject* stone = tempStoneList[std::size_t(safeStoneIndex)].Get();
    if (!stone) return;
    const eng::Vec3 p = stone->GetTransform().Position();
    safeShieldGO = eng::Templates::Instantiate(kSafeMarker, eng::InstantiateAt{{p.x, p.y + 0.5f, 1}, 0});
    tempStoneList.erase(tempStoneList.begin() + safeStoneIndex);
    CallLater("clearSafeStone", 5);
}

// waveTimes is 1 after the first marker, so the test for more than 2 ends the chain after the
// third. Few stones end it sooner: two give a single marker, since one is left after it, while
// four are enough for all three.
void Boss6::clearSafeStone() {
    if (eng::SceneObject* marker = safeShieldGO.Get()) eng::SceneObject::Destroy(marker);
    safeShieldGO = nullptr;
    if (waveTimes > 2 || safeStoneIndex == -1 || tempStoneList.size() <= 1) {
        safeStoneIndex = -1;
        return;
    }
    std::vector<int> others;
    for (int i = 0; i < int(tempStoneList.size()); ++i)
        if (i != safeStoneIndex) others.push_back(i);
    safeStoneIndex = others.size() == 1 ? others[0] : eng::Random::Range(0, int(others.size()));
    setSafeStone();
}

// Draws random points within the arena's limits until one is far enough from the marker. The first
// draw counts too, so the strike is dropped at the twentieth close point in a row.
void Boss6::insSkill3Weapon() {
    const UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    auto draw = [ui] {
        return eng::Vec3(eng::Random::Range(ui->Limit1.x, ui->Limit2.x), eng::Random::Range(ui->Limit1.y, ui->Limit2.y),
                         0);
    };
    eng::Vec3 p = draw();
    const eng::SceneObject* marker = safeShieldGO.Get();
    if (safeStoneIndex != -1 && marker) {
        // The marker stands at z 1, so its z is left out below to measure the reach in the plane.
        const eng::Vec3 m = marker->GetTransform().Position();
        int tries = 0;
        while (glm::length(p - eng::Vec3(m.x, m.y, 0)) < kSafeReach) {
            // A small arena round the safe stone must not hang the frame: skip this strike.
            if (++tries >= kRedraws) return;
            p = draw();
        }
    }
    eng::Templates::Instantiate(kWarning, eng::InstantiateAt{p, 0});
    StartRoutine(delayDmg(p));
}

// pos is taken by value because the coroutine outlives the call that made it. dmg is read after
// the wait, at its value then.
eng::Routine Boss6::delayDmg(eng::Vec3 pos) {
    co_await eng::WaitForSeconds(1);
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss6Bullet(pos, dmg * 4);
}

// The marker, the stones and, during a wave, the detached effect are not under the boss, so they
// are destroyed one by one. OverrideZ is global and must not keep a stone's depth after the fight.
void Boss6::Dead() {
    GlabolData::OverrideZ = 0;
    if (eng::SceneObject* marker = safeShieldGO.Get()) eng::SceneObject::Destroy(marker);
    if (eng::ParticleSystem* p = skill3Particle.Get()) eng::SceneObject::Destroy(&p->Owner());
    for (const auto& stone : stoneList)
        if (eng::SceneObject* s = stone.Get()) eng::SceneObject::Destroy(s);
    stoneList.clear();
    CancelAllCalls();
    BossBase::Dead();
}
