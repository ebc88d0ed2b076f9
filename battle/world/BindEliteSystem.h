// BindEliteSystem: keeps each elite's hit body on its scene object, or at
// the origin once it is gone; runs before the physics step so the crowd meets
// the elite where it is drawn (main thread).
#pragma once

#include "engine/ecs/System.h"

class BindEliteSystem : public eng::System {
public:
    BindEliteSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
