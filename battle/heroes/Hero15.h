// Hero 15: thrown cards. Each attack sends a card to every point of the
// level's set round the hero and back within 1 s (twelve looping cards at
// level 6). The skill silences the main weapon and sends eight cards to a
// ring that turns at 100 degrees a second until the skill ends; the ring
// keeps its angle for the next skill.
#pragma once

#include "battle/heroes/HeroBase.h"

#include <map>
#include <vector>

class Hero15 : public HeroBase {
public:
    std::map<int, std::vector<eng::Ref<eng::SceneObject>>> points;
    eng::Ref<eng::SceneObject> skillTrans;
    std::vector<eng::Ref<eng::SceneObject>> skillCards;

    void LaunchSkill() override;
    void SkillFinish() override;
    void WeaponAttack() override;
    void OnIdle() override;
    void OnMove() override;

    // The midpoint of a and b moved `distance` along the left normal of a to b.
    static eng::Vec2 CalculateCPoint(eng::Vec2 a, eng::Vec2 b, float distance);
    // Points of each key: levels 1 to 6, then the skill ring.
    static int PointCount(int key);

protected:
    void initHeroMore() override;
    void OnFrame() override;

private:
    eng::SceneObject* card(const char* look, float range, bool main);
    eng::Routine throwCard(eng::Ref<eng::SceneObject> card, eng::Vec3 to);
    void loopCard(eng::SceneObject& card, eng::Vec3 to);
    eng::Routine skillCard(eng::Ref<eng::SceneObject> card, int index);
    void homeCard(eng::SceneObject& card);
    bool turning = false;
    int skillRound = 0;
};
