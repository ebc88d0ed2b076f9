// ExpFxSystem: shrinks the pick-up flash away and removes it (main thread).
#pragma once

#include "engine/ecs/System.h"

class ExpFxSystem : public eng::System {
public:
    ExpFxSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
