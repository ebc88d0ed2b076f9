/*
 * Plays the logo jingle without looping; an unset source means silence.
 */
#include "server/startup/LogoFxs.h"

#include "engine/audio/SoundSource.h"

void LogoFxs::Play() {
    if (!audioSource) return;
    audioSource->SetLoop(false);
    audioSource->SetClip("Sounds/sfx_VANTORELlogo");
    audioSource->Play();
}
