// Hero 6 calls thunder. Each charge sends a cloud (CloudLogic) drifting 4
// units along the aim; it strikes under its shadow every 0.5 s (0.25 s at
// level 6), and 0.1 s after the charge a short blast hits everything within
// 1 unit of the hero. The skill is a storm (ElecLogic on an object under
// "Canvas"): 32 strikes, 0.25 s apart, at random points within 2 units.
//
// Each weapon level cuts the charge by 0.5 s, down to the shortest charge any
// hero fires (0.02 s): a charge of 0 or less would fire without end.
#pragma once

#include "battle/heroes/HeroBase.h"

class Hero6 : public HeroBase {
public:
    eng::Ref<eng::SceneObject> cloudGO;
    eng::Ref<eng::SceneObject> skillGO;
    eng::Ref<eng::SceneObject> crosshair;

    void initHeroMore() override;
    void OnMove() override;
    void LaunchSkill() override;
    void SkillFinish() override {}
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;

    void rotWeapon();
    void insNearDmg();
    void delayInsElec();

protected:
    void OnCreate() override;
};
