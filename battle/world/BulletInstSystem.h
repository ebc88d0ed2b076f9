// BulletInstSystem: shooting enemies fire at the hero whenever their
// cool-down has passed since their last shot: the enemy's bullet template,
// turned toward the hero, at speed 60 (parallel job; the bullets are made by
// the command buffer).
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

class BulletInstSystem : public eng::System {
public:
    BulletInstSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
