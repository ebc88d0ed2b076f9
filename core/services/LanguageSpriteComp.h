// LanguageSpriteComp: an image (UI or world sprite) with one sprite per language.
#pragma once

#include "core/services/LanguageBase.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

#include <vector>

class LanguageSpriteComp : public LanguageBase {
public:
    std::vector<eng::SpriteRef> sprites;  // by language id
    eng::Ref<eng::Image> image;
    void RefreshContent() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};
