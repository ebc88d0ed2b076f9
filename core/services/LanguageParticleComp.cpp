#include "core/services/LanguageParticleComp.h"

#include "core/services/MultilingualManager.h"

void LanguageParticleComp::OnCreate() { particle = GetComp<eng::ParticleSystem>(); }

void LanguageParticleComp::OnFirstFrame() { RefreshContent(); }

void LanguageParticleComp::RefreshContent() {
    const int32_t lid = MultilingualManager::LID;
    if (mats.empty() || lid < 0 || lid >= static_cast<int32_t>(mats.size()) || !particle) return;
    particle->SetMaterial(mats[lid]);
}
