#include "core/services/LanguageSpriteComp.h"

#include "core/services/MultilingualManager.h"
#include "engine/render/SpriteRenderer.h"

void LanguageSpriteComp::OnCreate() { image = GetComp<eng::Image>(); }

void LanguageSpriteComp::OnFirstFrame() { RefreshContent(); }

void LanguageSpriteComp::RefreshContent() {
    if (!image) image = GetComp<eng::Image>();
    eng::SpriteRenderer* renderer = GetComp<eng::SpriteRenderer>();
    const int32_t lid = MultilingualManager::LID;
    if (sprites.empty() || lid < 0 || lid >= static_cast<int32_t>(sprites.size())) return;
    if (renderer) {
        renderer->SetSprite(sprites[lid]);
    } else if (image) {
        image->SetSprite(sprites[lid]);
    }
}
