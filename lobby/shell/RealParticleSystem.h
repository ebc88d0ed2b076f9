// RealParticleSystem: the particle effects on its object and its active
// descendants play on unscaled time, so they go on while the game is paused.
#pragma once

#include "engine/scene/Component.h"

class RealParticleSystem : public eng::Component {
protected:
    void OnFirstFrame() override;
};
