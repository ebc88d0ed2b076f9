// TutoBoard: the tutorial hint over the hero while the first tutorial is
// unfinished: it hovers 0.6 above the hero and pulses for as long as the
// battle lasts. Its words (a child named kTextName) stay one size and place
// above the hero while the hand behind them pulses, so they read throughout.
#pragma once

#include "engine/scene/Component.h"

class TutoBoard : public eng::Component {
public:
    static constexpr float kLift = 0.6f;
    static constexpr float kZ = -5;
    static constexpr const char* kTextName = "Text";
    // The words' height above the board's centre, in world units.
    static constexpr float kTextLift = 0.75f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};
