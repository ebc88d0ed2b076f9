// FollowPlayer: keeps its scene object on the hero (HeroManager::POS, z -1).
#pragma once

#include "engine/scene/Component.h"

class FollowPlayer : public eng::Component {
protected:
    void OnFrame() override;
};
