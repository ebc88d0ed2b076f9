#include "server/startup/GameEntry.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"

#include <memory>

void GameEntry::Entry(std::function<void()> action) {
    GameDebug::LogShowy("zarn:Entry--->start");
    auto player = std::make_shared<PlayerData>();
    GameData::PlayerData = player;
    GameDebug::LogShowy("zarn:Entry--->PlayerData");
    if (player->InitPlayerData() != PlayerData::InitResult::Done) {
        // Going on would open the lobby on a half-built player.
        GameDebug::LogError("zarn:Entry--->InitPlayerData failed: the start-up replies are incomplete");
        return;
    }
    GameDebug::LogShowy("zarn:Entry--->InitPlayerData---Finish");
    if (action) action();
}
