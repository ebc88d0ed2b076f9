/*
 * Adapts the inherited fight by constructor values and two overrides; `times` indexes `angles` and
 * must stay inside it.
 */
#include "battle/bosses/Boss3.h"

#include "battle/world/Spawner.h"
#include "core/services/SoundManager.h"
#include "engine/anim2d/Skeleton.h"
#include "engine/scene/Transform.h"

Boss3::Boss3() {
    offset = 1;
    angles = {-45, 0, 45, 90, 135, 180};
    readyAnimation = false;
}

void Boss3::fire() {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySE(22);
    if (Spawner* spawner = Spawner::Instance.Get())
        spawner->InsBoss3Bullet(Tra().Position(), {0, 0, angles[std::size_t(times)]}, times, dmg);
    // After index 5 comes 0; the wrap follows the size of `angles`, so a longer list works too.
    times = std::size_t(times) + 1 == angles.size() ? 0 : times + 1;
}

void Boss3::rushFinish() {
    if (isDead) return;
    if (eng::Skeleton* s = spin.Get()) s->State().Play(0, "Idle", true);
    Attack();
}
