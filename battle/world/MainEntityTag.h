// Declared, never added or read.
// Value component.
#pragma once

#include <cstdint>

struct MainEntityTag {
    std::int32_t mainEntity = 0;
};
