// The framework's sound service (nothing calls it): one looping audio source
// on its own object. PlaySoundBGM plays whatever clip the source holds;
// PlaySoundFX does nothing.
#pragma once

#include "core/services/ZarnSingleton.h"
#include "engine/audio/SoundSource.h"

class ZarnSound : public ZarnSingleton<ZarnSound> {
public:
    using ZarnBehaviour::GetComp;

    eng::Ref<eng::SoundSource> audioSource;

    void PlaySoundBGM(int id);
    void PlaySoundFX(int id, float volumeScale);

protected:
    void OnCreate() override;
    void GetComp() override;
};
