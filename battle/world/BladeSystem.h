// BladeSystem: boss 10's blades hurt the hero within their Range, at most
// once per 0.2 s for all blades together. Main thread.
#pragma once

#include "engine/ecs/System.h"

#include <vector>

class BladeSystem : public eng::System {
public:
    BladeSystem();

    float RecoverTime() const { return recoverTime; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    eng::Query query_;
    std::vector<eng::Entity> list_;
    // Shared by every blade; it keeps counting below 0 while none is near.
    float recoverTime = 0.2f;
};
