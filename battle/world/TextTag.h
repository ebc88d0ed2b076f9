// A damage digit: phase of its pop animation and seconds in it.
// Value component.
#pragma once

#include <cstdint>

struct TextTag {
    std::int32_t part = 0;
    float recTime = 0.0f;
};
