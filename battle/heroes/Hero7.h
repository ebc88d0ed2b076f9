// Hero 7: laser bolts. Each charge fires 2 x level bolts, 0.1 s apart, at the
// nearest enemy (a 1 s charge from level 6). The skill is a beam along the
// aim for 10 s: its end reaches toward the last enemy found within 15
// degrees of the aim, and every 0.03 s a damage point slides out along it.
// Gear skill 51 adds 20 crit while the beam is on (from its second frame);
// gear skill 50 fires a bolt from the damage point every 0.25 s.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <string>

class Hero7 : public HeroBase {
public:
    eng::Entity targetEntity;
    eng::Vec2 targetEntityPos{999, 999};
    eng::Vec2 targetSkillEntityPos{999, 999};
    eng::Vec2 dirEntityPos{999, 999};
    // Templates: the bolt looks, the beam, its end mark, and the effect every
    // bolt and beam point shows (one of its own each).
    std::string Fx1 = "Fx/FX_J007_atkend_1";
    std::string Fx2 = "Fx/FX_J007_atkend_2";
    std::string Fx3 = "Fx/FX_J007_skill";
    std::string Fx3_1 = "Fx/FX_J007_skill_hit";
    std::string Fx4 = "Fx/FX_J007_hit";
    eng::Ref<eng::SceneObject> skillFx, skillFxHit, skillHit;

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;

    void findNearestTarget();
    void findNearestSkillTarget(eng::Vec2 _skillPos, eng::Vec2 dir);
    float Angle(eng::Vec2 d) const;
    // The beam's stretch: 2 without a cone enemy, else 0.13 x its distance.
    float BeamScale() const;

protected:
    void OnFirstFrame() override;

private:
    eng::Routine IEAtk(int atkCount);
    eng::Routine IESkill(float keepTime, eng::Ref<eng::SceneObject> fx);
    eng::Routine IELaserNormalAtk(float time);
    void bolt(eng::Vec3 at, eng::Vec2 d, bool skill);
    eng::Entity withFx4(eng::Entity e);
};
