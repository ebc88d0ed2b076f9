// Hero1NEW: hero 1's second form (chosen by the template). Each charge fires
// 2 x level trailed shots (at most 12) alternating between the guns "A" and
// "B", 0.2 s apart, and pauses the charge until the last shot restarts it;
// with 12 shots the last gun also fires four beams, the last of which
// restarts the charge. A beam sends a damage pulse along itself every 0.05 s.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <algorithm>
#include <array>

namespace eng {
class ParticleSystem;
}

class Hero1NEW : public HeroBase {
public:
    eng::Entity targetEntity;
    eng::Vec2 targetEntityPos{999, 999};
    eng::Ref<eng::SceneObject> transA, transB, transL, transR;
    eng::Ref<eng::ParticleSystem> particleA, particleB;
    std::array<eng::Ref<eng::ParticleSystem>, 3> leftRayFxs, rightRayFxs;

    void initHeroMore() override;
    void LaunchSkill() override;
    void WeaponAttack() override;

    static int ShotCount(int lv) { return std::min(2 * lv, 12); }

private:
    eng::Routine shot(eng::Ref<eng::SceneObject> muzzle, bool even, float delay, bool last, int n);
    eng::Routine beam(eng::Ref<eng::SceneObject> muzzle, bool final);
    eng::Routine beamDamage(eng::Ref<eng::SceneObject> beamObject);
};
