// BulletMovementSystem: moves every bullet along its direction at 0.05
// units a second per unit of speed (60 gives 3 units a second), z 0.
#pragma once

#include "engine/ecs/System.h"

class BulletMovementSystem : public eng::System {
public:
    BulletMovementSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
