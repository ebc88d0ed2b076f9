/*
 * Puts a new player object in the global slot, builds it from the cached replies, and runs either
 * the continuation or the failure handler, not both.
 */
#include "server/startup/GameEntry.h"

#include "core/player/GameData.h"
#include "core/services/GameDebug.h"

#include <memory>

void GameEntry::Entry(std::function<void()> action, Failed failed) {
    GameDebug::LogShowy("zarn:Entry--->start");
    auto before = GameData::PlayerData;
    auto player = std::make_shared<PlayerData>();
    // Set before the build, so code that reads the global while InitPlayerData runs sees the new
    // object.
    GameData::PlayerData = player;
    GameDebug::LogShowy("zarn:Entry--->PlayerData");
    const PlayerData::InitResult result = player->InitPlayerData();
    if (result != PlayerData::InitResult::Done) {
        // Going on would open the lobby on a half-built player.
        GameData::PlayerData = before;
        GameDebug::LogError(result == PlayerData::InitResult::NoAccountLevel
                                ? "zarn:Entry--->InitPlayerData failed: the account level has no table row"
                                : "zarn:Entry--->InitPlayerData failed: the start-up replies are incomplete");
        // The earlier player is already back in the global here, so a handler may start another
        // attempt.
        if (failed) failed(result);
        return;
    }
    GameDebug::LogShowy("zarn:Entry--->InitPlayerData---Finish");
    if (action) action();
}
