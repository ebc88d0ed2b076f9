// Boss 11's lasers: a standing beam (`Spd` 0) or one moving at 0.1 x `Spd`
// units a second along `Direction` until `EndPos`, hurting the hero inside
// its band.
// Value component.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

struct LaserTag {
    std::int32_t Dmg = 0;
    float Spd = 0.0f;
    float KeepTime = 0.0f;
    float DelayTime = 0.0f;
    eng::Vec3 InsPos{0.0f};
    eng::Vec3 EndPos{0.0f};
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    eng::Vec3 Direction{0.0f};
};
