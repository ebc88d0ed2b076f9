// Hero 17: chains dropped at random spots of a screen-sized box round the
// hero (level + 1 of them, 6 at level 6, which drift toward the hero). From
// its point "1" each chain sends a short bullet toward its point "2" every
// 0.2 s, 19 in all while the chain lasts. The skill hits everything on the
// screen with twice the weapon's damage 1 s after it starts.
#pragma once

#include "battle/heroes/HeroBase.h"

class Hero17 : public HeroBase {
public:
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;

    void skill();
    eng::Vec3 getRandomPointInCamera() const;
    // Chains one attack makes at a level.
    static int ChainsAt(int lv) { return lv >= 6 ? 6 : lv + 1; }

protected:
    void OnCreate() override;
    void initHeroMore() override;

private:
    void chain();
    eng::Routine chainBullets(eng::Ref<eng::SceneObject> start, eng::Vec3 d);
    eng::Routine drift(eng::Ref<eng::SceneObject> chain);
};
