// Hero 19: black holes that pull and hurt for about 4 s: one near the hero
// at levels 1 to 5, growing with the level; eight small ones opening 0.2 s
// apart round the hero at level 6. The skill stops the enemies for 10 s while
// a clock follows the hero. Gear skills 34, 74 and 75 are always on for this
// hero, and its skill costs a fifth less.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <array>
#include <vector>

class Hero19 : public HeroBase {
public:
    float timeStop = 8;
    eng::Ref<eng::SceneObject> clockFx;
    float circleLifetime = 4;
    std::array<float, 6> circleR{1.0f, 1.125f, 1.25f, 1.375f, 1.5f, 0.75f};
    std::vector<eng::Vec2> points;

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;

    void cancleClock();
    void followPlayer();
    // Eight points 0.75 to 3.25 from `t`, each at least 1.5 from the others;
    // a candidate rejected 1000 times running is taken as it is, so a
    // crowded draw cannot go on for ever.
    static std::vector<eng::Vec2> GeneratePoints(const eng::Transform& t);
    // The same round `centre`, `nearest` to `farthest` out.
    static std::vector<eng::Vec2> GeneratePoints(eng::Vec2 centre, float nearest = 0.75f, float farthest = 3.25f);

protected:
    void OnCreate() override;
    void initHeroMore() override;

private:
    eng::Routine hole(eng::Ref<eng::SceneObject> fx, int index, float r);
};
