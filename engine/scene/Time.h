// Frame time. Scaled time stops while the scale is 0; unscaled and real time
// never stop. Set by the host loop; read by everything.
#pragma once

#include <cstdint>

namespace eng {

class Time {
public:
    static float Delta();            // scaled frame time, seconds
    static float UnscaledDelta();    // real frame time, seconds
    static double Now();             // scaled game time since start
    static double UnscaledNow();     // unscaled game time since start
    static double RealSinceStart();  // real frame times summed (headless: the fixed steps)
    static float Scale();
    static void SetScale(float scale);  // negative: 0, with an error line; Delta() follows from the next frame
    static std::int64_t FrameCount();
    static int TargetFrameRate();  // -1: as fast as the host likes
    static void SetTargetFrameRate(int fps);

    // Host side: advance by one frame of `unscaledDelta` seconds.
    static void Advance(float unscaledDelta);
    static void Reset();
};

}  // namespace eng
