// Frame time. Scaled time stops while the scale is 0; unscaled and real time
// never stop. Set by the host loop; read by everything.
#pragma once

#include <cstdint>

namespace eng {

class Time {
public:
    static float Delta();           // scaled frame time, seconds
    static float UnscaledDelta();   // real frame time, seconds
    static double Now();            // scaled game time since start
    static double UnscaledNow();    // unscaled game time since start
    static double RealSinceStart(); // real seconds since start (headless: the fixed steps summed)
    static float Scale();
    static void SetScale(float scale);
    static std::int64_t FrameCount();
    static int TargetFrameRate();   // -1: as fast as the host likes
    static void SetTargetFrameRate(int fps);

    // Host side: advance by one frame of `unscaledDelta` seconds.
    static void Advance(float unscaledDelta);
    static void Reset();
};

}  // namespace eng
