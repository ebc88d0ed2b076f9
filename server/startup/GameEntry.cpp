#include "server/startup/GameEntry.h"

#include "core/player/GameData.h"
#include "core/player/PlayerData.h"
#include "core/services/GameDebug.h"
#include "server/http/AccountManager.h"

#include <memory>

void GameEntry::Entry(std::function<void()> action) {
    GameDebug::LogShowy("zarn:Entry--->start");
    AccountManager* account = AccountManager::Instance();
    auto player = std::make_shared<PlayerData>();
    GameData::PlayerData = player;
    GameDebug::LogShowy("zarn:Entry--->PlayerData");
    const bool complete = account->LoginData && account->LoginData->body && account->StoreData &&
                          account->StoreData->body && account->MonthCardData && account->MonthCardData->body &&
                          account->ArtifactData && account->ArtifactData->body;
    if (!complete || !player->InitPlayerData(*account->LoginData->body, *account->StoreData->body,
                                             *account->MonthCardData->body, *account->ArtifactData->body)) {
        // Going on would open the lobby on a half-built player.
        GameDebug::LogError("zarn:Entry--->InitPlayerData failed: the start-up replies are incomplete");
        return;
    }
    GameDebug::LogShowy("zarn:Entry--->InitPlayerData---Finish");
    if (action) action();
}
