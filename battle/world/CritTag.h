// The critical-hit marker: phase of its pop animation and seconds in it.
// Value component.
#pragma once

#include <cstdint>

struct CritTag {
    std::int32_t part = 0;
    float recTime = 0.0f;
};
