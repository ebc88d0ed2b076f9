// The step between the start-up's data chain and the unlock checks: builds the
// player's lobby state from the cached replies.
#pragma once

#include "core/player/PlayerData.h"

#include <functional>

class GameEntry {
public:
    using Failed = std::function<void(PlayerData::InitResult why)>;

    // Runs `action` once the player state is built. When the replies cannot
    // build it (one is missing or lacks a part, or the account level has no
    // table row) nothing is built and `failed` runs instead, so the start can
    // say so on the screen.
    static void Entry(std::function<void()> action, Failed failed = nullptr);
};
