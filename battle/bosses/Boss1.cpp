/*
 * Drives two alternating attacks from one repeating timer. Init starts the Attack call, and the
 * parity of attackTimes picks the fan or the burst. The burst runs on its own repeating
 * InsOneBullet call, counted by times. Both paths pass onAttackFinish to the attack animation.
 */
#include "battle/bosses/Boss1.h"

#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Transform.h"

Boss1::Boss1() {
    attackDist = 8;
    RegisterMethod("Attack", [this] { Attack(); });
    RegisterMethod("InsOneBullet", [this] { InsOneBullet(); });
}

void Boss1::Init(int _bossId, int _hp, int _dmg, float _spd, eng::Entity _entity,
                 eng::EntityManager* _entityManager) {
    BossBase::Init(_bossId, _hp, _dmg, _spd, _entity, _entityManager);
    // The first Attack comes after 2 s, the next ones every 8 s. A burst spans 5 x 0.3 = 1.5 s, so
    // it is over before Attack sets times again.
    CallRepeating("Attack", 2, attackDist);
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Move", true);
}

void Boss1::Attack() {
    if (isDead) return;
    if (attackTimes % 2 != 0) {
        times = 0;
        CallRepeating("InsOneBullet", 0, 0.3f);
    } else {
        if (eng::Skeleton* s = spin.Get()) {
            if (auto entry = s->State().Play(0, "Attack", false)) {
                // The animation can finish after the boss is gone, so the callback tests a Ref.
                eng::Ref<Boss1> self(this);
                entry->WhenComplete([self](eng::TrackItem& e) {
                    if (self) self->onAttackFinish(&e);
                });
            }
        }
        if (Spawner* spawner = Spawner::Instance.Get()) {
            const eng::Vec3 p = Tra().Position();
            for (int i = 0; i < 3; ++i) spawner->InsBoss1Bullet(p, {0, 0, angles[std::size_t(i)]}, i, dmg);
        }
    }
    attackTimes += 1;
}

void Boss1::InsOneBullet() {
    if (isDead) return;
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(22);
    eng::SkeletonState::ItemPtr entry;
    if (eng::Skeleton* s = spin.Get()) entry = s->State().Play(0, "Attack", false);
    if (Spawner* spawner = Spawner::Instance.Get()) spawner->InsBoss1Bullet(Tra().Position(), {0, 0, 0}, 1, dmg);
    times += 1;
    // Only the sixth shot hooks the completion, so a burst reports one finish, not six.
    if (times == 6) {
        CancelCalls("InsOneBullet");
        if (entry) {
            eng::Ref<Boss1> self(this);
            entry->WhenComplete([self](eng::TrackItem& e) {
                if (self) self->onAttackFinish(&e);
            });
        }
        times = 0;
    }
}
