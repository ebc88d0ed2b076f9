// CritSystem: the crit marker pops to 0.5 while rising, rises, holds,
// then shrinks away (parallel job).
#pragma once

#include "engine/ecs/JobGrain.h"
#include "engine/ecs/System.h"

struct CritTag;
#include "engine/scene/Math.h"

class CritSystem : public eng::System {
public:
    CritSystem();
    static void Step(CritTag& tag, eng::Vec3& pos, eng::Vec3& scale, float dt, bool& gone);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    eng::JobGrain grain_;
};
