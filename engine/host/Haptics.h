// Haptics stand-in: the desktop has no motor, so impacts are only counted.
#pragma once

namespace eng {

class Haptics {
public:
    static void LightImpact();
    static int LightImpacts();
    static void Reset();
};

}  // namespace eng
