// FollowPointSystem: keeps each boss's hit body on its scene object, or at
// the origin once that object is gone (main thread).
#pragma once

#include "engine/ecs/System.h"

class FollowPointSystem : public eng::System {
public:
    FollowPointSystem();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
};
