// Elite2: an elite that only walks at the hero, faces it and dies.
#pragma once

#include "battle/bosses/EliteBase.h"

class Elite2 : public EliteBase {
public:
    Elite2() { normalMoveSwitch = true; }
};
