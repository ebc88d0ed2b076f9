// FacePlayerSystem: turns every animated enemy sprite toward the hero (on the
// job pool), or toward the decoy by the same rule as the movement (in the
// walk's order, on the main thread).
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

class FacePlayerSystem : public eng::System {
public:
    FacePlayerSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
