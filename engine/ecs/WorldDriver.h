// Runs the default world once per frame, in the loop's World phase, with the
// frame's scaled time.
#pragma once

namespace eng {

class WorldDriver {
public:
    // Idempotent; the hook lives for the rest of the run unless Detach is called.
    static void Attach();
    static void Detach();
};

}  // namespace eng
