/*
 * Runs a stationary boss that attacks with laser beams, each a spawner entity paired with an
 * effect object. The repeating Skill1 and Skill2 ticks exclude each other through busy flags, and
 * their counters force a change of skill. Skill1 frees its flag at the end of a coroutine, Skill2
 * through a delayed call by name. Effects and beams are recorded in allFxs and allLasers so that
 * onDeadFinish can remove both.
 */
#include "battle/bosses/Boss11.h"

#include "battle/bosses/BossMoves.h"

#include "battle/flow/HeroManager.h"
#include "battle/world/BossComponent.h"
#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/ecs/EntityManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace {

constexpr int kLaserSound = 91;

void LoopSound(float seconds) {
    if (SoundManager* s = SoundManager::Instance.Get()) s->PlayLoopSE(kLaserSound, seconds);
}

}  // namespace

Boss11::Boss11() {
    attackDist = 8;
    RegisterMethod("Skill1", [this] { Skill1(); });
    RegisterMethod("Skill2", [this] { Skill2(); });
    RegisterMethod("SetSkill2False", [this] { SetSkill2False(); });
}

void Boss11::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity, eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    const eng::Vec2 l1 = BossMoves::ArenaMin(), l2 = BossMoves::ArenaMax();
    const float cx = (l1.x + l2.x) / 2;
    const float by = l2.y - 2;
    Tra().SetPosition({cx, by, 0});
    // The entity holds a position of its own, so it is set along with the scene transform.
    if (entityManager && entityManager->Exists(entity)) entityManager->Set(entity, eng::Translation{{cx, by, 0}});
    const float hw = kBoxWidth / 2, hh = kBoxHeight / 2;
    EditBossComponent([&](BossComponent& boss) {
        boss.IsBoxCollision = true;
        boss.Limit1 = {cx - hw, by + hh};
        boss.Limit2 = {cx + hw, by + hh};
        boss.Limit3 = {cx - hw, by - hh};
        boss.Limit4 = {cx + hw, by - hh};
    });
    // Skill1 ticks first, at 1 s, so the Skill2 tick at 2 s finds the boss busy and is dropped.
    CallRepeating("Skill2", 2, 2);
    CallRepeating("Skill1", 1, 3);
}

void Boss11::playSkill() {
    eng::Skeleton* s = spin.Get();
    if (!s) return;
    if (auto entry = s->State().Play(0, "Skill", false)) {
        eng::Ref<Boss11> self(this);
        entry->WhenComplete([self](eng::TrackItem& e) {
            if (self) self->ResetIdle(&e);
        });
    }
}

void Boss11::ResetIdle(eng::TrackItem*) {
    if (isDead) return;
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Idle", true);
}

// Records the effect for removal at death. The result may be null, which is not recorded.
eng::SceneObject* Boss11::makeFx(const std::string& path, eng::Vec3 at, float eulerZ) {
    eng::SceneObject* o = eng::Templates::Instantiate(path, eng::InstantiateAt{at, eulerZ});
    if (o) allFxs.emplace_back(o);
    return o;
}

void Boss11::Skill1() {
    // Allows three uses in a row, as only Skill2 zeroes Use1Count. Skill2 in turn stops after two.
    if (isUseSkill2 || isUseSkill1 || Use1Count > 2 || isDead) return;
    isUseSkill1 = true;
    playSkill();
    StartRoutine(IESkill1());
    Use1Count += 1;
    Use2Count = 0;
}

eng::Routine Boss11::IESkill1() {
    const float cy = (BossMoves::ArenaMin().y + BossMoves::ArenaMax().y) / 2;
    const HeroManager* hero = HeroManager::Instance.Get();
    const float hx = hero ? hero->POS().x : 0;
    eng::Vec3 points[3];
    eng::SceneObject* fxs[3];
    for (int k = 0; k < 3; ++k) {
        // The columns stand 1.5 apart around the hero's x: for a hero at 2 they are at 0.5, 2 and
        // 3.5. That x is read once, before the warning, so the beams do not follow a hero who
        // steps aside.
        points[k] = {hx - 1.5f + 1.5f * float(k), cy, 0};
        fxs[k] = makeFx(fx1, points[k], 0);
    }
    co_await eng::WaitForSeconds(0.8);
    // A boss killed during the warning burns nothing.
    if (!isDead) {
        LoopSound(5);
        if (Spawner* spawner = Spawner::Instance.Get())
            for (int k = 0; k < 3; ++k) allLasers.push_back(spawner->InsBoss11Laser(points[k], dmg, fxs[k]));
    }
    // The skill stays busy for 0.8 + 10 = 10.8 s in all.
    co_await eng::WaitForSeconds(10);
    isUseSkill1 = false;
}

void Boss11::Skill2() {
    if (isUseSkill2 || isUseSkill1 || Use2Count > 1 || isDead) return;
    playSkill();
    isUseSkill2 = true;
    const eng::Vec2 l1 = BossMoves::ArenaMin(), l2 = BossMoves::ArenaMax();
    const float cx = (l1.x + l2.x) / 2, cy = (l1.y + l2.y) / 2;
    const float hw = std::fabs(l1.x - cx), hh = std::fabs(l1.y - cy);
    // The variant picks the starting sides: 1 is right and bottom, 2 left and bottom, 3 right and
    // top, and what remains is left and top.
    const int variant = eng::Random::Range(1, 5);
    const bool fromRight = variant == 1 || variant == 3;
    const bool fromBottom = variant == 1 || variant == 2;
    const eng::Vec3 vStart{fromRight ? cx + hw : cx - hw, cy, 0};
    const eng::Vec3 vDir{fromRight ? -1.0f : 1.0f, 0, 0};
    const eng::Vec3 vEnd{fromRight ? cx - 4 : cx + 4, cy, 0};
    const eng::Vec3 hStart{cx, fromBottom ? cy - hh : cy + hh, 0};
    const eng::Vec3 hDir{0, fromBottom ? 1.0f : -1.0f, 0};
    const eng::Vec3 hEnd{cx, fromBottom ? cy + 2 : cy - 2, 0};
    Spawner* spawner = Spawner::Instance.Get();
    eng::SceneObject* v = makeFx(fx2, vStart, 0);
    // The distance matches the end point: with hw = 3 a beam from the right goes from cx + 3 to cx
    // - 4, which is 7 = hw + 4 units. The second beam does the same vertically with hh + 2.
    if (spawner) allLasers.push_back(spawner->InsBoss11Laser(vStart, dmg, v, hw + 4, vDir, vEnd));
    // The same effect is turned by 90 degrees for the beam that travels vertically.
    eng::SceneObject* h = makeFx(fx2, hStart, 90);
    if (spawner) allLasers.push_back(spawner->InsBoss11Laser(hStart, dmg, h, hh + 2, hDir, hEnd));
    LoopSound(13);
    Use1Count = 0;
    Use2Count += 1;
    // The flag is held for 15 s, 2 s longer than the looped sound.
    CallLater("SetSkill2False", 15);
}

void Boss11::SetSkill2False() { isUseSkill2 = false; }

void Boss11::onDeadFinish(eng::TrackItem* entry) {
    BossBase::onDeadFinish(entry);
    for (auto it = allFxs.rbegin(); it != allFxs.rend(); ++it)
        if (eng::SceneObject* o = it->Get()) eng::SceneObject::Destroy(o);
    allFxs.clear();
    // A beam without its effect would hurt unseen.
    if (entityManager)
        for (eng::Entity e : allLasers)
            if (entityManager->Exists(e)) entityManager->Destroy(e);
    allLasers.clear();
}
