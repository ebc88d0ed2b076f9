// Elite5: an elite that only walks at the hero, faces it and dies.
#pragma once

#include "battle/bosses/EliteBase.h"

class Elite5 : public EliteBase {
public:
    Elite5() { normalMoveSwitch = true; }
};
