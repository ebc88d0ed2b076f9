// An experience stone: its drop flight to `AppearPos`, its pick-up pop and
// flight to the hero (`part` 0, 1, 2 collected), the experience it gives.
// Value component.
#pragma once

#include <cstdint>

#include "engine/ecs/Entity.h"
#include "engine/scene/Math.h"

struct ExpTag {
    bool AppearAni = false;
    eng::Vec3 AppearPos{0.0f};
    bool isAni = false;
    std::int32_t part = 0;
    eng::Vec3 targetPos{0.0f};
    std::int32_t ExpValue = 0;
    float checkDist = 0.0f;
    eng::Entity expFxEntity;
    float plusDist = 0.0f;
};
