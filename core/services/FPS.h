// FPS: shows the measured frame rate in a text label, "FPS:" and two
// decimals, measured over half-second windows of real time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

class FPS : public eng::Component {
public:
    static float f_Fps;

    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    eng::Ref<eng::Label> fpsText;

protected:
    void OnFrame() override;
    // The label is written after the frame's work, where the GUI pass ran.
    void OnLateFrame() override;
};
