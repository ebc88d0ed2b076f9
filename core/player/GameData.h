// GameData: the current player state object and the player's analytics level.
#pragma once

#include <memory>

class PlayerData;

class GameData {
public:
    // Set when the game is entered after login; read throughout the lobby.
    static inline std::shared_ptr<::PlayerData> PlayerData;

    // From the event-tracking reply; sent as "level_int" with analytics events.
    static inline int level_int = 0;
};
