// FlowerLogic: a healing flower placed on the map by its template. While the
// hero stands strictly closer than 0.35 it heals 2% of the hero's maximum HP
// (truncated) four times a second, on scaled time. It never ends by itself.
#pragma once

#include "engine/scene/Component.h"

class FlowerLogic : public eng::Component {
public:
    static constexpr float kRadius = 0.35f;
    static constexpr float kHealShare = 0.02f;
    static constexpr float kCoolDown = 0.25f;

    FlowerLogic();

    // The heal of a hero with `maxHp`.
    static int HealFor(int maxHp);
    void recCd() { canRec = true; }

    bool canRec = true;

protected:
    void OnFrame() override;
};
