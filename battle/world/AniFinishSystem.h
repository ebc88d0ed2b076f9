// AniFinishSystem: a weapon that waits for its animation gets its hit
// range (its tempValue) from the frame its sprite shows frame 2. Runs after
// the hit test.
#pragma once

#include "engine/ecs/System.h"

class AniFinishSystem : public eng::System {
public:
    AniFinishSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
