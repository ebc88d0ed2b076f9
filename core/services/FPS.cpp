#include "core/services/FPS.h"

#include "engine/scene/Time.h"

#include <fmt/format.h>

float FPS::f_Fps = 0;

void FPS::OnFrame() {
    ++i_Frames;
    float now = float(eng::Time::RealSinceStart());
    if (now > f_LastInterval + f_UpdateInterval) {
        f_Fps = float(i_Frames) / (now - f_LastInterval);
        i_Frames = 0;
        f_LastInterval = now;
    }
}

void FPS::OnLateFrame() {
    if (eng::Label* label = fpsText.Get()) label->SetText(fmt::format("FPS:{:.2f}", f_Fps));
}
