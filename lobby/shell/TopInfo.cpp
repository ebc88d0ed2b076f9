#include "lobby/shell/TopInfo.h"

#include "core/player/PlayerData.h"
#include "core/services/UIConst.h"
#include "engine/ui/Label.h"

#include <string>

void TopInfo::RefreshTextInfo() {
    ++refreshCount_;
    if (LevelText) LevelText->SetText(std::to_string(PlayerData::PlayerLevel));
    if (CoinText) CoinText->SetText(PlayerData::GetValueShowText(PlayerData::Coin));
    if (GemText) GemText->SetText(PlayerData::GetValueShowText(PlayerData::Gem));
    if (EnergyText) EnergyText->SetText(std::to_string(PlayerData::Energy) + "/" + std::to_string(UIConst::MaxEnergy));
}
