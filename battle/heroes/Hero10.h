// Hero 10: close blasts at the strike point, 0.5 s after each swing, and a
// counter blast on 31 hits in 101. The skill is a 5 s guard that stores the
// damage still taken; its end heals 1.5 times that and releases three blasts
// of 5 times it, during which the hero's own attacks are skipped.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <string>

class Hero10 : public HeroBase {
public:
    // Looks: the blast (levels 1 to 5, level 6) and the release blast.
    std::string Fx1 = "Fx/FX_J010_atkend_1";
    std::string Fx2 = "Fx/FX_J010_atkend_2";
    std::string FxJ = "Fx/FX_J010_skill";
    eng::Ref<eng::SceneObject> FxJ_fire, FxJ_state, Tra_insPos;

    bool IsPsrState() const { return isPsrState; }
    void SetIsPsrState(bool v) { isPsrState = v; }
    bool IsUseEndSkill = false;

    void beHit() override;
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;

    // Where blasts land: the strike point, the hero without one.
    eng::Vec3 StrikePoint() const;

protected:
    void initHeroMore() override;
    void OnFirstFrame() override;

private:
    eng::Routine IEAtk();
    eng::Routine IESkillEndAtk();
    void setGuardLooks(bool shown);
    bool isPsrState = false;
};
