#include "lobby/shell/LobbyView.h"

#include "core/player/PlayerData.h"
#include "core/services/MultilingualManager.h"
#include "core/tables/TabGet.h"
#include "core/tables/Template/static_level_info.h"
#include "engine/ui/Label.h"
#include "lobby/shell/LoadingPanel.h"
#include "lobby/shell/LobbyUIController.h"

void LobbyView::InitMapLevel() {
    if (const auto* level = Template::static_level_info::GetTable(PlayerData::NowSelectLevel, false);
        level && levelName)
        levelName->SetText(MultilingualManager::GetValue(TabGet::Get_static_language_list_ORDERID(level->Name)));
    LobbyUIController* hub = LobbyUIController::Instance();
    if (hub && hub->LoadingPanel) hub->LoadingPanel->ClosePanel();
}
