// A field trap: `TrapID` 1 to 4 move, other values stand still.
// Value component.
#pragma once

#include <cstdint>

struct TrapTag {
    std::int32_t TrapID = 0;
    float keepTime = 0.0f;
};
