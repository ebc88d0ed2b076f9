// ElecFxLogic: one drawn segment of hero 8's chain lightning. It flies from
// its start to its end in 0.04 s (after index x 0.02 s for a chain link) and
// leaves a hit where it lands: a 0.2-unit chain hit, or at level 6 a 2-unit
// strike blast with its explosion. The objects go 0.4 s after the hit.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class ElecFxLogic : public eng::Component {
public:
    // A chain link.
    void InitElec(eng::Vec3 bPos, eng::Vec3 ePos, int index, int lv);
    // A level-6 strike.
    void InitElec(eng::Vec3 bPos, eng::Vec3 ePos, int lv);

private:
    void fly(eng::Vec3 bPos, eng::Vec3 ePos, float delay, int lv, bool strike);
};
