// The pickle thrown by enemy kind 10: rising (state 0) to `targetPos`, then
// falling (state 1) on it.
// Value component.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

struct PickleTag {
    float passTime = 0.0f;
    eng::Vec3 targetPos{0.0f};
    std::int32_t dmg = 0;
    std::int32_t state = 0;
};
