// CoinSystem: coin drops fly to the hero at 18 units a second and are
// collected with a sound within 0.4 of it (main thread).
#pragma once

#include "engine/ecs/System.h"

class CoinSystem : public eng::System {
public:
    CoinSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
