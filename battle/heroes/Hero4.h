// Hero 4: melee. A crosshair follows the stick; each charge swings a fan
// strike (120 degrees, 180 at level 6) toward the stick 0.25 s after the
// swing starts, knocking enemies back. Gear skill 48 doubles every third
// strike. The skill is a 5 s whirlwind: the main weapon stops and 47 pulses,
// 0.1 s apart, hit all round the hero.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <string>

class Hero4 : public HeroBase {
public:
    // The strike effects (templates; each copy ends itself after playing).
    std::string fx1 = "Fx/FX_J004_atkend_1";
    std::string fx2 = "Fx/FX_J004_atkend_2";
    std::string fx3 = "Fx/FX_J004_atkend_3";
    std::string fx4 = "Fx/FX_J004_atkend_4";
    eng::Ref<eng::SceneObject> crosshair;
    float Angel = 120;
    bool isUseSkill = false;
    eng::Vec3 skillFxRan{1, 1, 1};
    int AtkCount = 0;

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void OnIdle() override;
    void OnMove() override;
    void ChangeWeaponLv(int lv) override;

    void rotWeapon();
    void Atk();
    void SkillAtk();
    void hideFx();

    static float StrikeRange(int lv) { return 1.25f + 0.17f * static_cast<float>(lv - 1); }
    static float StrikeScale(int lv) { return 1 + 0.17f * static_cast<float>(lv - 1); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    eng::Routine IESkill(float time);
    eng::SceneObject* showCopy(const std::string& path);
    float stickAngle() const;
};
