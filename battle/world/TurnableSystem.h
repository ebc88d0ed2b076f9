// The appear, hold and vanish cycle of W001's orbiting bodies. Each body's
// scene object grows to full size in about a second (state 1), hits with range
// 0.5 for 5 s plus `plusTime` (state 2), shrinks without hitting (state 3),
// stays hidden for 3 s (state 4) and starts again with sound 39 (state 0).
// Main thread: it scales scene objects.
#pragma once

#include "battle/world/QuerySystem.h"
#include "battle/world/TurnableComponent.h"
#include "battle/world/WeaponComponent.h"

namespace eng {
class SceneObject;
}

class TurnableSystem : public QuerySystem {
public:
    static constexpr int kAppearSound = 39;
    static constexpr float kActiveRange = 0.5f;
    static constexpr float kActiveTime = 5.0f;
    static constexpr float kHiddenTime = 3.0f;

    TurnableSystem();

    // Adds the system to every new default world.
    static void RegisterInDefaultWorld();

    // One body's step of `dt` scaled seconds; `body` is its scene object, or
    // null once that is gone (the scaling states then wait). True when the
    // body starts a new cycle, which plays the appear sound.
    static bool Step(TurnableComponent& turn, WeaponComponent& weapon, eng::SceneObject* body, float dt);

protected:
    void OnUpdate() override;
};
