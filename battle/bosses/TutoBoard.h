// TutoBoard: the tutorial hint over the hero while the first tutorial is
// unfinished: it hovers 0.6 above the hero and pulses for as long as the
// battle lasts.
#pragma once

#include "engine/scene/Component.h"

class TutoBoard : public eng::Component {
public:
    static constexpr float kLift = 0.6f;
    static constexpr float kZ = -5;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
