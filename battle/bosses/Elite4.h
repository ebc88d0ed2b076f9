// Elite4: an elite that only walks at the hero, faces it and dies.
#pragma once

#include "battle/bosses/EliteBase.h"

class Elite4 : public EliteBase {
public:
    Elite4() { normalMoveSwitch = true; }
};
