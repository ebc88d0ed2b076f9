// Boss3: Boss2's warning, rush and chase with one rebounding shot per volley,
// its direction cycling over six angles across the whole fight, no warning
// animation, a rush margin of 1 and the next attack at once after a rush.
#pragma once

#include "battle/bosses/Boss2.h"

class Boss3 : public Boss2 {
public:
    Boss3();

    void fire() override;
    void rushFinish() override;
};
