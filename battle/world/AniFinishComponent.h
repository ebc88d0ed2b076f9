// Kind 1 switches the weapon's hit range on (to its `tempValue`) when the
// entity's sprite animation shows frame 2; other kinds do nothing.
// Value component.
#pragma once

#include <cstdint>

struct AniFinishComponent {
    std::int32_t kind = 0;
};
