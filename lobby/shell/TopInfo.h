// TopInfo: the lobby's top bar (level, coins, gems, energy, consumables).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Label;
}

class TopInfo : public eng::Component {
public:
    eng::Ref<eng::Label> LevelText;
    eng::Ref<eng::Label> CoinText;
    eng::Ref<eng::Label> GemText;
    eng::Ref<eng::Label> EnergyText;

    // Shows the player's current values.
    void RefreshTextInfo();
    int RefreshCount() const { return refreshCount_; }

private:
    int refreshCount_ = 0;
};
