// DestroySelf: its scene object lives `time` scaled seconds from its first frame.
#pragma once

#include "engine/scene/Component.h"

class DestroySelf : public eng::Component {
public:
    DestroySelf() = default;
    explicit DestroySelf(float seconds) : time(seconds) {}

    float time = 0;

protected:
    void OnFirstFrame() override;
};
