/*
 * Sets unscaled time once, on the first frame; effects activated later keep their own setting.
 */
#include "lobby/shell/RealParticleSystem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

void RealParticleSystem::OnFirstFrame() {
    for (eng::ParticleSystem* effect : Owner().GetCompsInChildren<eng::ParticleSystem>(false))
        effect->SetUnscaledTime(true);
}
