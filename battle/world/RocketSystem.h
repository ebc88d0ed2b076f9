// RocketSystem: declared over RocketTag, which nothing in the battle adds, so
// it never runs; it is kept so the world's system list stays complete.
#pragma once

#include "engine/ecs/System.h"

class RocketSystem : public eng::System {
public:
    RocketSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override {}

private:
    eng::Query query_;
};
