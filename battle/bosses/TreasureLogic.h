// TreasureLogic: the behaviour on a treasure chest: it keeps the number of
// reward-wheel results the chest gives. Opening it comes with the field objects.
#pragma once

#include "engine/scene/Component.h"

class TreasureLogic : public eng::Component {
public:
    void InitTreasure(int result);
    int result = 0;
};
