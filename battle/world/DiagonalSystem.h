// DiagonalSystem: enemies that cross the field in a straight line toward
// where the hero was at their first step; removes them at HP 0 (main thread).
#pragma once

#include "engine/ecs/System.h"

class DiagonalSystem : public eng::System {
public:
    DiagonalSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
