// The maker's jingle under the first scene's logo; the scene plays it as the
// logo starts to show.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SoundSource;
}

class LogoFxs : public eng::Component {
public:
    eng::Ref<eng::SoundSource> audioSource;

    // Loads "Sounds/sfx_VANTORELlogo" onto the source and plays it once.
    void Play();
};
