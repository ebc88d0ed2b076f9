// Hero 16: ground strikes along the last aim, one per level alternating in
// front of and behind the hero (four heavy ones 90 degrees apart at level 6),
// each hurting through a one-frame area 0.1 s after it shows. The skill drops
// slowing zones near the hero; standing within 3 of one makes the hero
// faster and harder-hitting and heals 1 % a second. Gear skills 76, 77 and 78
// are always on for this hero.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <vector>

class Hero16 : public HeroBase {
public:
    eng::Ref<eng::SceneObject> crosshair;
    bool isInRange = false;
    float addHpCD = 1;
    std::vector<eng::Ref<eng::SceneObject>> fxList;
    int waveNum = 1;

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void OnIdle() override;
    void OnMove() override;

    float Angle(eng::Vec2 v) const;
    void rotWeapon();

protected:
    void OnCreate() override;
    void initHeroMore() override;
    void OnFrame() override;

private:
    eng::Routine strike(int i, eng::Vec2 d);
    eng::Routine heavyStrike(int i, eng::Vec2 d);
    eng::Routine delayEntityDmg(eng::Vec3 at, float size);
    eng::Routine zoneEntity(eng::Vec3 at);
};
