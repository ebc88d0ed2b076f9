// The step between the start-up's data chain and the unlock checks: builds the
// player's lobby state from the cached replies.
#pragma once

#include <functional>

class GameEntry {
public:
    // Runs `action` once the player state is built; when the replies cannot
    // build it the start stops there with an error line.
    static void Entry(std::function<void()> action);
};
