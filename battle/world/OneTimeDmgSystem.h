// OneTimeDmgSystem: delayed one-off blasts: once due (and the hero not
// invincible) each strikes the hero within its range once and goes (main thread).
#pragma once

#include "engine/ecs/System.h"

class OneTimeDmgSystem : public eng::System {
public:
    OneTimeDmgSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
