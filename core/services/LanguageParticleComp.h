// LanguageParticleComp: a particle effect with one material per language.
#pragma once

#include "core/services/LanguageBase.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

#include <vector>

class LanguageParticleComp : public LanguageBase {
public:
    std::vector<eng::MaterialRef> mats;  // by language id
    eng::Ref<eng::ParticleSystem> particle;
    void RefreshContent() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
