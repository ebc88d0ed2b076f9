// TreasureLogic: a treasure chest on the map (a dying boss or elite, a wave
// or a marked enemy leaves one). It arms 0.5 s after it is placed; when the
// hero comes strictly closer than 0.4 its glow "guang" goes out, it hops to
// one side and up, flies to where the hero stood when the hop ended, and then
// opens the reward wheel with its `result`, leaves the arrow list and is gone.
#pragma once

#include "engine/scene/Component.h"

class TreasureLogic : public eng::Component {
public:
    static constexpr float kRadius = 0.4f;
    static constexpr float kArmDelay = 0.5f;
    static constexpr float kHopTime = 0.35f;
    static constexpr float kFlightTime = 0.25f;
    static constexpr float kFlightZ = -2;

    TreasureLogic();

    // Called by the spawner right after the chest is placed (the spawner
    // lists it for the arrows itself).
    void InitTreasure(int _res);
    void checker() { beginCheck = true; }

    int result = 1;
    bool beginCheck = false;

protected:
    void OnFrame() override;

private:
    void flyToHero();
    void open();
};
