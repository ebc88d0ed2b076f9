// AltarLogic: the altar ("Fx/FX_jitan") the altar timer places near the hero.
// It lists itself for the off-screen arrows, arms 0.5 s after it is placed,
// and when the hero comes strictly closer than 0.4 it opens the altar panel,
// leaves the arrow list and is gone.
#pragma once

#include "engine/scene/Component.h"

class AltarLogic : public eng::Component {
public:
    static constexpr float kRadius = 0.4f;
    static constexpr float kArmDelay = 0.5f;

    AltarLogic();

    // Called by the spawner right after the altar is placed.
    void InitTreasure();
    void checker() { beginCheck = true; }

    bool beginCheck = false;

protected:
    void OnFrame() override;
};
