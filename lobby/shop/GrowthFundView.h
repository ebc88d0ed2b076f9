// GrowthFundView: the growth fund. So far a placeholder screen and the least
// the hub's start-up calls.
#pragma once

#include "engine/scene/Component.h"

namespace eng {
class SceneObject;
}

class GrowthFundView : public eng::Component {
public:
    // Lays a placeholder screen out under `view` and adds the behaviour.
    static GrowthFundView* Build(eng::SceneObject& view);

    // Refreshes the reward rows from the cached growth-fund reply (none shown yet).
    void RefreshReward(bool isUpLevel);
    // Whether a growth-fund reward can be claimed (none yet).
    static bool CanGetRewards() { return false; }
    int RefreshCount() const { return refreshCount_; }

private:
    int refreshCount_ = 0;
};
