// A shooting enemy: battle time of its last shot, seconds between shots, the
// damage of its bullets.
// Value component.
#pragma once

#include <cstdint>

struct FireTimeComponent {
    double fireTime = 0.0;
    double fireCD = 0.0;
    std::int32_t dmg = 0;
};
