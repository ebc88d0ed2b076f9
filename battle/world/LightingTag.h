// Only its converter adds it; no system reads it.
// Value component.
#pragma once

struct LightingTag {
    bool insPos = false;
};
