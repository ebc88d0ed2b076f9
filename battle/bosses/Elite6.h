// Elite6: an elite that only walks at the hero, faces it and dies.
#pragma once

#include "battle/bosses/EliteBase.h"

class Elite6 : public EliteBase {
public:
    Elite6() { normalMoveSwitch = true; }
};
