// The variant of one spawn: all 0 for batches and summons, the group's values
// for a special group.
#pragma once

#include <cstdint>

class SpecialData {
public:
    std::int32_t specialType = 0;
    std::int32_t specialId = 0;
    std::int32_t specialNum = 0;
};
