// LaserSystem: boss 11's beams. A standing beam hurts the hero anywhere in its
// vertical band; a moving one travels to its end point, then stands, hurting
// in its band across its direction. One 0.2 s hit cool-down is shared by all
// beams. Main thread (it calls HeroManager and moves scene objects).
#pragma once

#include "engine/ecs/System.h"
#include "engine/scene/Math.h"

class LaserSystem : public eng::System {
public:
    LaserSystem();

    static bool InRange(float number, float a, float b);
    static bool CompareFloat3(eng::Vec3 a, eng::Vec3 b);

    float time = 0;
    eng::Vec3 Left{-1, 0, 0}, Right{1, 0, 0}, Up{0, 1, 0}, Down{0, -1, 0};
    float recoverTime = 0.2f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
