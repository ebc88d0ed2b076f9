// ExpSystem: lets each experience stone land, notices the hero within its
// pick-up radius (plus 0.4 per magnet level), makes it hop aside and fly to
// the hero, and turns it into experience with a flash at the hero. Main
// thread: collecting calls HeroBase::AddExp, which may open a level-up.
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

struct ExpTag;

class ExpSystem : public eng::System {
public:
    ExpSystem();

    // The experience a stone of `value` gives, with the gear skill's 5 % and
    // the player's bonus.
    static int ExpGained(int value, bool skill2012, float expAdd);
    // Whether the stone lies within `reach` of the hero, in x and y.
    static bool WithinReach(eng::Vec3 hero, eng::Vec3 stone, float reach);
    // Moves p toward q at speed k (direction in 3D, step in x and y, z 3).
    static void MoveToward(eng::Vec3& p, eng::Vec3 q, float k, float dt);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
