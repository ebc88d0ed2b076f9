// Hero 14: gun volleys (one shot per level, 0.15 s apart; one fast shot at
// level 6) from the muzzle at the nearest living enemy within 3.5. During
// the 15 s skill a main bullet's hit may burst into four (eight) piercing
// bullets from the hit point; the hit tests report those hits to InsBomb.
#pragma once

#include "battle/heroes/HeroBase.h"
#include "battle/world/WeaponComponent.h"

#include <array>

class Hero14 : public HeroBase {
public:
    eng::Entity targetEntity;
    eng::Vec2 targetEntityPos{999, 999};
    bool skillLaunch = false;
    int skillBulletNum = 4;
    std::array<float, 8> bulletAngles{45, 135, 225, 315, 0, 90, 180, 270};
    float curHit = 20;
    int fireNum = 1;
    float bulletSpd = 11;
    float checkDist = 3.5f;
    float lvMaxPara = 0.7f;
    eng::Ref<eng::SceneObject> firePosTrans;

    // A main bullet hit at pos: in the skill, maybe a burst next frame.
    void InsBomb(eng::Vec3 pos);

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;

    // Where shots leave: the muzzle, the hero without one.
    eng::Vec3 MuzzlePos() const;

protected:
    void OnCreate() override;
    void initHeroMore() override;

private:
    eng::Routine shot(float delay);
    eng::Routine burst(eng::Vec3 at);
    eng::Entity bullet(eng::Vec3 at, eng::Vec2 d, float degrees, const WeaponComponent& w, const char* trail);
};
