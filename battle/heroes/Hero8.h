// Hero 8: chain lightning. Each charge links up to 2 x level + 3 enemies,
// each within 4 units of the one before and never one twice, starting from
// the hero; a segment (ElecFxLogic) is drawn per link, 0.02 s apart, and hits
// where it lands. At level 6 two strikes from the hero go to enemies picked
// partly at random and blast 2 units round. Gear skills 52/53 answer a hit
// with a one-link or a full chain. The skill sends three lightning pulses,
// 3 s apart, and heals 2 % of the maximum HP every second while it lasts.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <vector>

class Hero8 : public HeroBase {
public:
    float checkArea = 4;
    std::vector<eng::Vec2> linkList;
    int linkLen = 3;
    bool skill52 = false;
    bool hit3 = false;
    bool isUseSkill = false;

    void initHeroMore() override {}
    void OnMove() override;
    void OnIdle() override;
    void beHit() override;
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void ChangeWeaponLv(int lv) override;

    // The next link from `oriPos`, appended to linkList; (999, 999) when none.
    eng::Vec2 findNearestTarget(eng::Vec2 oriPos);

private:
    eng::Routine insSkillEntity();
    eng::Routine SkillHpAdd();
    eng::Routine beHitIE();
};
