// Hero 11: the charge also fills while walking (half a second of charge a
// counted step over 0.25). Each attack drifts a bomb 0.7 s backward from the
// aim; it then explodes, shows for 1 s and hits once, 0.5 s in. Bombs and
// explosions are pooled scene objects, reused once hidden. The skill doubles
// the speed for 10 s (gear skill 55 also halves the damage taken).
#pragma once

#include "battle/heroes/ExplosionFx.h"
#include "battle/heroes/HeroBase.h"
#include "battle/heroes/MoveWeapon.h"
#include "battle/world/WeaponComponent.h"

#include <string>
#include <vector>

class Hero11 : public HeroBase {
public:
    std::string Fx1 = "Fx/FX_J011_atkend_1";
    std::string Fx1_1 = "Fx/FX_J011_atkend_1_1";
    std::string Fx2 = "Fx/FX_J011_atkend_2";
    std::string Fx2_1 = "Fx/FX_J011_atkend_2_1";
    eng::Ref<eng::SceneObject> SkillFx;

    eng::Vec3 scaleFx{1, 1, 1};
    std::vector<MoveWeapon> AllMoveWeapons;
    std::vector<ExplosionFx> AllExFxs;
    bool IsLightnessKill = false;
    float unitLength = 0.25f;
    eng::Vec3 curPos{0, 0, 0};

    MoveWeapon* getInListWeapon();
    ExplosionFx* getInListException();

    void OnMove() override;
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;

    // Bomb scale, bomb range and explosion range at a level.
    static float ScaleOf(int lv);
    static float BombRange(int lv);
    static float ExplosionRange(int lv);

protected:
    void initHeroMore() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // A pooled look made from `look` (`look6` at level 6) at `at`, or the
    // entry's own `obj` made visible again there.
    eng::Ref<eng::SceneObject> reuse(eng::Ref<eng::SceneObject> obj, const std::string& look, const std::string& look6,
                                     eng::Vec3 at);
    void explode(eng::Vec3 at);
    WeaponComponent hit(float range) const;
};
