// EnemyDeadForceSystem: lets entities that carry an EnemyDeadTag drift along
// their push, every frame (parallel job).
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

class EnemyDeadForceSystem : public eng::System {
public:
    EnemyDeadForceSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
