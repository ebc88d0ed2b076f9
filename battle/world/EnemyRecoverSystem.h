// EnemyRecoverSystem: counts every enemy's hit cool-down down to 0 (parallel job).
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

class EnemyRecoverSystem : public eng::System {
public:
    EnemyRecoverSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
