// EnemyFxSystem: the hit flash, a squash and stretch with a brightening of
// the sprite in eight frames (four up, three down, one to settle), on enemies
// and death animations. Parallel job over its own components.
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

struct EnemyFxComponent;
struct SpriteSheetAnimation_Data;

class EnemyFxSystem : public eng::System {
public:
    EnemyFxSystem();
    static void Step(EnemyFxComponent& fx, SpriteSheetAnimation_Data& d, float dt);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
