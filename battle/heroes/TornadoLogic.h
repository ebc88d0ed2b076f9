// TornadoLogic: a W010 tornado. It moves in a straight line every frame; the
// damage comes from the entity that follows it. The template ends itself.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class TornadoLogic : public eng::Component {
public:
    int lv = 0;
    eng::Vec3 direction{0, 0, 0};
    float spd = 2;

    // 5 % faster per artifact level of W010.
    void InitTornado(eng::Vec3 direction, int lv);

protected:
    void OnFrame() override;
};
