// ExpSystem: lets each experience stone land, notices the hero within its
// pick-up radius (plus 0.4 per magnet level), makes it hop aside and fly to
// the hero, and turns it into experience with a flash at the hero. Main
// thread: collecting calls HeroBase::AddExp, which may open a level-up.
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

#include <cstdint>
#include <vector>

struct ExpTag;

class ExpSystem : public eng::System {
public:
    ExpSystem();

    // The experience a stone of `value` gives, with the gear skill's 5 % and
    // the player's bonus.
    static int ExpGained(int value, bool skill2012, float expAdd);
    // Whether the stone lies within `reach` of the hero, in x and y.
    static bool WithinReach(eng::Vec3 hero, eng::Vec3 stone, float reach);
    // Past this on either axis a stone is out of `reach` (the margin covers
    // the distance's rounding).
    static float ReachBound(float reach) { return reach * (1.0f + 0x1p-20f); }
    // Moves p toward q at speed k (direction in 3D, step in x and y, z 3).
    static void MoveToward(eng::Vec3& p, eng::Vec3 q, float k, float dt);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // A stone lying still where it was last looked at: its place, the bound
    // of its reach there (infinite: look again) and its translation's packed
    // position then.
    struct Still {
        float x, y, bound;
        std::int32_t place;
    };
    // Watches the pools' changes; false when no marks are to be had.
    bool Watch(eng::ComponentPool& tags, eng::ComponentPool& places);

    eng::Query query_;
    // By the tag pool's packed position.
    std::vector<Still> still_;
    eng::ComponentPool* tags_ = nullptr;
    eng::ComponentPool* places_ = nullptr;
    std::uint8_t tagsBit_ = 0, placesBit_ = 0;  // our marks in those pools (0: none to be had)
    float magnet_ = -1.0f;
};
