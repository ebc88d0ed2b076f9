// Hero 2: a gun that points where the joystick last pointed. Each charge
// fires a fan of level + 2 bullets 0.2 rad apart; at level 6 the gun becomes
// a stream (a bullet per 0.02 s charge, spread at random by up to 0.2 rad).
// The skill makes the hero a tank: faster, ramming enemies around it
// (HeroManager.TankSwitch; the hit test deals the ram), invulnerable with
// gear skills 38 and 39.
#pragma once

#include "battle/heroes/HeroBase.h"

namespace eng {
class ParticleSystem;
}

class Hero2 : public HeroBase {
public:
    bool isChanging = false;
    eng::Ref<eng::SceneObject> fireFxGO;
    bool maxInit = false;
    eng::Ref<eng::SceneObject> fx1, fx2;
    bool spdUp = false;
    eng::Ref<eng::ParticleSystem> fx3;

    float WeaponRot() const;

    void initHeroMore() override;
    void refreshSpd() override;
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void OnIdle() override;
    void OnMove() override;

    // The z rotation that turns a shot's "up" along v for the hero's facing.
    float Angle(eng::Vec2 v) const;
    void rotWeapon();
    void hideFx();
    void weaponAttackMaxLv();

    // Stream damage: trunc(lv x (dph + the weapon row's base damage) x 0.2).
    static int StreamDmg(int lv, int dph, int weaponBase);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void shoot(eng::Vec2 d, float spd, int dmg, bool playFx, float trailLife);
};
