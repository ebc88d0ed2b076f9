// Hero 12: a ring of swords (4 at level 1, two more a level, 12 from level
// 5) circles the hero and hurts what it passes. Each full charge sends the
// swords out one after another, 0.05 s apart: out, a swing and home at
// levels 1 to 5, to the nearest enemy and home at level 6. The skill lays an
// 8 s sword zone where the hero stands; with gear skill 56 it stops what it
// hits, with 57 the hero takes no damage while within 2.3 of its centre.
#pragma once

#include "battle/heroes/HeroBase.h"
#include "battle/heroes/Hero12Sword.h"

#include <string>
#include <vector>

class Hero12 : public HeroBase {
public:
    std::vector<eng::Ref<Hero12Sword>> allSwords;
    int swordsCount = 1;
    eng::Entity targetEntity;
    eng::Vec2 targetEntityPos{999, 999};
    std::string FxSkill = "Fx/FX_Character12_J1";
    eng::Ref<eng::SceneObject> FxFire;
    bool IsUseKill = false;
    eng::Vec3 SkillPos{0, 0, 0};

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;

    static int SwordsAt(int lv);
    // Drops the held target and takes the enemy nearest the hero; with none,
    // `targetEntityPos` keeps where one was last found.
    void SearchTarget();

    static constexpr float kLaunchGap = 0.05f;
    static constexpr float kGuardRadius = 2.3f;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void showSwords(bool refresh);
    eng::Routine attack(int count);
    eng::Routine skill();
};
