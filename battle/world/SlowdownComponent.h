// Only its converter adds it; no system reads it.
// Value component.
#pragma once

struct SlowdownComponent {
    float areaSize = 0.0f;
};
