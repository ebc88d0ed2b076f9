// FPSDisplay: a frame-rate readout in the screen's top-left corner, smoothed
// over frames of real time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <string>

namespace eng {
class Label;
}

class FPSDisplay : public eng::Component {
public:
    float deltaTime = 0;

    // "FPS:" and the smoothed rate truncated to an integer.
    std::string Text() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    eng::Ref<eng::Label> label_;
};
