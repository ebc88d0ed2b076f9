// FacePlayerSystem: turns every animated enemy sprite toward the hero, or
// toward the decoy by the same rule as the movement (main thread).
#pragma once

#include "engine/ecs/System.h"

class FacePlayerSystem : public eng::System {
public:
    FacePlayerSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
