// SnowBallLogic: a W011 snowball. It rolls at 2 units per second held at
// depth -4 and bursts after 3 s (the spawner's burst area, full damage).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class SnowBallLogic : public eng::Component {
public:
    int lv = 0;
    eng::Vec3 direction{0, 0, 0};
    float valueZ = -4;
    int dmg = 0;

    void InitSnowball(eng::Vec3 direction, int lv, int dmg);
    void beginDmg();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
