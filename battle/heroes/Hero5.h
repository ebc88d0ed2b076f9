// Hero 5: a shotgun. Each charge fires `weaponLv` spreads of three pellets,
// 0.15 s apart, at the nearest enemy strictly within 4 units; at level 6 the
// gun becomes a flamethrower that sprays a flame along the aim each 0.1 s
// charge, target or not. The skill throws three waves of fire, 4 s apart:
// ten bottles that each leave a burning patch on a ring 1.8 units out, or
// with gear skill 44 a fire wall running round an 18-unit square.
//
// Delayed calls go by the names "fire", "delayFinish", "delayCheckldle",
// "rotWeapon", "insFirewall" and "dropBottleOut".
#pragma once

#include "battle/heroes/HeroBase.h"

#include <string>

class Hero5 : public HeroBase {
public:
    bool isFiring = false;
    std::string suffix;
    int curAttackTimes = 0;
    bool isMoving = false;
    eng::Entity targetEntity;
    eng::Vec2 targetEntityPos{999, 999};
    float checkArea = 4;
    eng::Ref<eng::SceneObject> fireFx;
    eng::Ref<eng::SceneObject> fireWeaponTrans;
    eng::Ref<eng::SceneObject> muzzleFx;
    bool IsPlayerLoopSe = false;

    void OnMove() override;
    void OnIdle() override;
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;

    void fire();
    void delayFinish();
    void delayCheckldle();
    void rotWeapon();
    void insFirewall();
    void dropBottleOut();
    void insAreaFire(eng::Vec3 pos);
    eng::Vec3 GetCirclePoint(int index) const;
    // The sprite angle of a unit vector for the hero's facing, in degrees.
    float Angle(eng::Vec2 d) const;
    void FindNearestTarget();
    void onFindTarget();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    eng::Routine dropBottle(int i);
    eng::Routine firewall();
    void patch(eng::Vec3 pos, bool sheet);
    void bottle(eng::Vec3 from, eng::Vec2 landing, float kind);
    void lookUpNozzle();
    eng::Vec3 muzzle() const;
};
