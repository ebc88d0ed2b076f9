// Elite3: an elite that only walks at the hero, faces it and dies.
#pragma once

#include "battle/bosses/EliteBase.h"

class Elite3 : public EliteBase {
public:
    Elite3() { normalMoveSwitch = true; }
};
