// TextSystem: the damage digits grow to 0.15 while rising, rise for
// 0.4 s, then shrink and fade and go (parallel job).
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

class TextSystem : public eng::System {
public:
    TextSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
