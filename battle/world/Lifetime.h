// Seconds left; the entity is destroyed when it reaches 0 or less.
// Value component.
#pragma once

struct Lifetime {
    float Value = 0.0f;
};
