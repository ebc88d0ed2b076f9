// One spawn path: seconds between batches and enemies per batch. Ids 20 and
// 21 also choose the circle and line formations.
#pragma once

#include <cstdint>

class PathBase {
public:
    std::int32_t ThemeID = 0;
    float perSecond = 1;
    std::int32_t monsterNum = 0;
};
