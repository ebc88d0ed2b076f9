// AltarLogic: the behaviour on the altar placed on the map; it lists itself
// for the off-screen arrows. Using it comes with the field objects.
#pragma once

#include "engine/scene/Component.h"

class AltarLogic : public eng::Component {
public:
    void InitTreasure();
};
