// Hero 9: sword slashes along the aim and 0.4 rad to either side (six in two
// waves at level 6); every fifth attack also throws a fan of four (eight with
// gear skill 58) round the hero. During the skill every attack fans and the
// ordinary slashes hit 1.5 times as hard, as skill hits.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <string>

class Hero9 : public HeroBase {
public:
    eng::Ref<eng::SceneObject> crosshair;
    int attackTimes = 0;
    float lifeTime = 0.75f;
    int attackSkillNum = 5;
    float tempMana = 0;

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;
    void OnMove() override;
    void OnIdle() override;

    void rotWeapon();
    void insSword(eng::Vec2 dire, bool isSkill);
    // A slash's range at a look scale.
    static float RangeOf(float scale) { return 0.5f + 0.25f * (scale - 1); }

protected:
    void OnCreate() override;
    void initHeroMore() override;

private:
    eng::Routine insOneSword(std::string fxName, eng::Vec2 dire, float delay, float dmgPer, float scale);
};
