#include "battle/flow/HeroManager.h"

#include "core/player/GlabolData.h"
#include "core/player/MuseumData.h"

eng::Ref<HeroManager> HeroManager::Instance;

void HeroManager::TotalManaChange() {
    const float m = static_cast<float>(MuseumData::LevelOf(209));
    TotalMana = TotalMana - TotalMana * (0.1f + 0.0003f * m) * static_cast<float>(GlabolData::MoreAckSpdLv);
}
