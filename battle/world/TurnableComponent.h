// The appear-hold-vanish cycle of W001's orbiting bodies: state 0 appear
// (sound), 1 growing, 2 active, 3 shrinking, 4 hidden.
// Value component.
#pragma once

#include <cstdint>

struct TurnableComponent {
    std::int32_t state = 0;
    float stateTime = 0.0f;
    float plusTime = 0.0f;
};
