// PoisonSystem: a poison puddle hurts the hero standing within 0.15 of it,
// every frame; the hero's own hit lock spaces the damage (main thread).
#pragma once

#include "engine/ecs/System.h"

class PoisonSystem : public eng::System {
public:
    PoisonSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
