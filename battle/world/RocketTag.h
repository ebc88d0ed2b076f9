// Declared and queried, never added.
// Value component.
#pragma once

#include <cstdint>

#include "engine/scene/Math.h"

struct RocketTag {
    eng::Vec3 targetPos{0.0f};
    std::int32_t dmg = 0;
};
