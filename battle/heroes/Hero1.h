// Hero 1: shoots one harmless bullet at the nearest enemy per charge; the hit
// test queues where it landed (`RangePosList`) and the next frame puts an
// explosion there, which does the damage. Every fifth shot is big with gear
// skill 35; at level 6 every bullet is big and rebounds twice. The skill
// ("Change") halves the charge time while it lasts.
#pragma once

#include "battle/heroes/HeroBase.h"
#include "battle/heroes/W1Class.h"

#include <vector>

namespace eng {
class TrackItem;
}

class Hero1 : public HeroBase {
public:
    eng::Ref<eng::SceneObject> changeFx;
    std::vector<W1Class> RangePosList;
    eng::Entity targetEntity;
    float checkArea = 3;
    eng::Vec2 targetEntityPos{999, 999};
    int attackTimes = 0;

    void LvUp() override;
    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    // The skill animation's completion.
    virtual void onAniFinsh(eng::TrackItem& entry);
    // One explosion at `pos`; `val` 1 for a big bullet's.
    void insBomb(eng::Vec3 pos, float val);

    // 1.5 x 0.76^(lv - 1), stepped in single precision.
    static float ChargeTime(int lv);

protected:
    void OnFrame() override;
};
