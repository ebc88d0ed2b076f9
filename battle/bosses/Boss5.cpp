/*
 * Cycles through three attacks chosen by attackTimes modulo 3: a chase, a summoning of enemies and
 * a series of shots. Each branch sees to the next Attack itself, on completion or after a fixed
 * time, so a branch that scheduled none would end the fight's rhythm. The summoning hands its
 * points from OnSummerFinish to delaySummer through insPos and index.
 */
#include "battle/bosses/Boss5.h"

#include "battle/bosses/BossMoves.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/UIManager.h"
#include "battle/world/Spawner.h"
#include "core/services/GameDebug.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kRingRadius = 2.5f;
constexpr float kShotGap = 1.2f;
constexpr int kShots = 6;

}  // namespace

Boss5::Boss5() {
    attackDist = 8;
    RegisterMethod("Attack", [this] { Attack(); });
    RegisterMethod("fire", [this] { fire(); });
    RegisterMethod("delayIdle", [this] { delayIdle(); });
    RegisterMethod("delaySummer", [this] { delaySummer(); });
    RegisterMethod("InsOneBullet", [this] { InsOneBullet(); });
}

void Boss5::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                 eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    play("Move", true);
    CallLater("Attack", 1);
}

void Boss5::play(const char* name, bool loop) {
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, name, loop);
}

void Boss5::Attack() {
    if (isDead) return;
    BossMoves::FaceHero(Tra());
    switch (attackTimes % 3) {
        case 0: {
            play("Move", true);
            eng::Ref<Boss5> self(this);
            moveTc = BossMoves::Chase(Tra(), 1);
            moveTc->WhenDone([self] {
                if (!self) return;
                self->play("Idle", true);
                self->CallLater("Attack", 1);
            });
            break;
        }
        case 1: {
            GameDebug::LogShowy("summon*-");
            eng::SkeletonState::ItemPtr entry;
            if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Attack", false);
            if (entry) {
                eng::Ref<Boss5> self(this);
                entry->WhenComplete([self](eng::TrackItem& e) {
                    if (self) self->OnSummerFinish(&e);
                });
            } else {
                OnSummerFinish(nullptr);  // no animation to wait for: the fight goes on
            }
            break;
        }
        default:
            // The shots fall at 0, 1.2, 2.4, 3.6, 4.8 and 6 s. The idle animation at 7 s comes
            // after the last one, and the next attack waits until 13 s.
            for (int i = 0; i < kShots; ++i) CallLater("fire", float(i) * kShotGap);
            CallLater("delayIdle", 7);
            CallLater("Attack", 13);
            break;
    }
    // Raised after the switch, so the first case uses the old count. The direct call of
    // OnSummerFinish only schedules Attack and cannot re-enter it before this line.
    attackTimes += 1;
}

void Boss5::fire() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(85);
    play("Attack", false);
    // The fraction is cut off: dmg 24 gives 14.4 and so 14.
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss5Bullet(Tra().Position(), int(float(dmg) * 0.6f));
}

void Boss5::delayIdle() { play("Idle", true); }

void Boss5::OnSummerFinish(eng::TrackItem*) {
    if (isDead) return;
    // Index and list are reset together, as delaySummer reads one by the other. The next Attack
    // comes after 2 s, when the calls due at 0.5 s have used up the points.
    index = 0;
    insPos.clear();
    for (int i = 0; i < kSummons; ++i) {
        const eng::Vec3 p = GetNormalPoint();
        insPos.push_back(p);
        if (eng::SceneObject* mark = eng::Templates::Instantiate(kSummonMark, eng::InstantiateAt{p, 0}))
            mark->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        // All these calls fall due together; each takes the next point, so their order does not
        // matter.
        CallLater("delaySummer", 0.5f);
    }
    play("Idle", true);
    CallLater("Attack", 2);
}

void Boss5::delaySummer() {
    if (index < 0 || index >= int(insPos.size())) return;
    const eng::Vec3 p = insPos[std::size_t(index)];
    index += 1;
    if (LevelManager* level = LevelManager::Instance.Get()) level->InsPositionEnemy(p);
}

eng::Vec3 Boss5::GetNormalPoint() {
    eng::Vec2 d = eng::Random::InsideUnitCircle();
    const float len = glm::length(d);
    // Stretches the random point onto the circle itself: (0.3, 0.4) becomes (0.6, 0.8) and lands
    // at (1.5, 2) from the middle. A point too near zero has no direction and gives the middle.
    d = len > 0.00001f ? d / len : eng::Vec2(0, 0);
    const UIManager* ui = UIManager::Instance.Get();
    const eng::Vec3 mid = ui ? ui->bossFightMidPoint : eng::Vec3(0, 0, 0);
    return {mid.x + d.x * kRingRadius, mid.y + d.y * kRingRadius, mid.z};
}

void Boss5::InsOneBullet() {
    if (isDead) return;
    play("Attack", false);
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss1Bullet(Tra().Position(), {0, 0, 0}, 1, dmg);
    times += 1;
    // The sixth shot cancels what still waits under this name and clears the count for a new
    // series.
    if (times == 6) {
        CancelCalls("InsOneBullet");
        times = 0;
    }
}

void Boss5::Dead() {
    // A series of shots leaves calls waiting for up to 13 s, and fire does not test isDead, so
    // they must be dropped here. Doing it before the base call spares whatever that one schedules.
    CancelAllCalls();
    BossBase::Dead();
}
