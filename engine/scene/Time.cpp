/*
 * Holds one process-wide clock that the host moves on with Advance, once per frame; the getters
 * only read what the last call left there. Scaled and unscaled time are summed separately, so a
 * scale change affects later frames and never rewrites time already counted.
 */
#include "engine/scene/Time.h"

#include "engine/log/Log.h"

namespace eng {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    float scale = 1;
    std::int64_t frames = 0;
    int targetFps = -1;
};

Clock& C() {
    static Clock c;
    return c;
}

}  // namespace

float Time::Delta() { return C().delta; }
float Time::UnscaledDelta() { return C().unscaledDelta; }
double Time::Now() { return C().now; }
double Time::UnscaledNow() { return C().unscaledNow; }
double Time::RealSinceStart() { return C().unscaledNow; }
float Time::Scale() { return C().scale; }

void Time::SetScale(float scale) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(scale >= 0)) {
        Log::Error("time scale must not be negative; set to 0");
        scale = 0;
    }
    C().scale = scale;
}

std::int64_t Time::FrameCount() { return C().frames; }
int Time::TargetFrameRate() { return C().targetFps; }
void Time::SetTargetFrameRate(int fps) { C().targetFps = fps > 0 ? fps : -1; }

void Time::Advance(float unscaledDelta) {
    Clock& c = C();
    // A negative or NaN step becomes a frame of zero length that still counts in frames.
    if (!(unscaledDelta >= 0)) unscaledDelta = 0;
    c.unscaledDelta = unscaledDelta;
    // At scale 0.5 a 0.02 s frame adds 0.01 to now and 0.02 to unscaledNow.
    c.delta = unscaledDelta * c.scale;
    c.now += c.delta;
    c.unscaledNow += unscaledDelta;
    ++c.frames;
}

// The scale and the target frame rate go back to their defaults too.
void Time::Reset() { C() = Clock{}; }

}  // namespace eng
