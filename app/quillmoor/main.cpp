// Quillmoor: the game executable. Runs in a window, or headless with a fixed step.
#include "engine/log/Log.h"

int main() {
    eng::Log::Info("quillmoor starting");
    return 0;
}
