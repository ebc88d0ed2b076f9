#include "core/services/ZarnSound.h"

#include "core/services/GameDebug.h"

void ZarnSound::OnCreate() {
    ZarnSingleton<ZarnSound>::OnCreate();
    // The hidden instance Instance() makes has no source: stay silent then.
    if (audioSource)
        audioSource->SetLoop(true);
    else
        GameDebug::LogError("ZarnSound: no audio source on its object");
}

void ZarnSound::GetComp() { audioSource = GetComp<eng::SoundSource>(); }

void ZarnSound::PlaySoundBGM(int /*id*/) {
    if (audioSource) audioSource->Play();
}

void ZarnSound::PlaySoundFX(int /*id*/, float /*volumeScale*/) {}
