// TrapSystem: moving field traps: trap 1 slides down, traps 2 to 4 up, at
// 2 units a second; others stand (parallel job).
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

class TrapSystem : public eng::System {
public:
    TrapSystem();
    // The vertical speed of a trap id.
    static float Speed(int trapId);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
