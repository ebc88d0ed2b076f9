/*
 * Turns a sprite component into draw commands: one textured quad, or for a placeholder an
 * untextured tinted quad with its name drawn over it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/WorldQuad.h"
#include "engine/scene/SceneObject.h"

namespace eng {

Vec2 SpriteRenderer::DrawnSize() const {
    if (hasDrawnSize_) return drawnSize_;
    return sprite_ ? sprite_->Size() / Sprite::kPixelsPerUnit : Vec2(0, 0);
}

void SpriteRenderer::EmitDraw(DrawList& list) const {
    if (!sprite_) return;
    Vec2 size = DrawnSize();
    // A drawn size of 2 by 6 gives the offset (0, 3), so the quad spans y 0 to 6; otherwise a
    // centred pivot gives no offset.
    Vec2 offset = hasDrawnSize_ ? Vec2(0, size.y * 0.5f) : (Vec2(0.5f, 0.5f) - sprite_->Pivot()) * size;
    Color c = color_;
    if (sprite_->IsPlaceholder()) c *= sprite_->PlaceholderColor();
    DrawCommand& cmd =
        AddWorldQuad(list, GetTransform(), size, offset, c, sprite_->IsPlaceholder() ? nullptr : sprite_, flipX_);
    cmd.material = material_;
    if (sprite_->IsPlaceholder())
        AddWorldLabel(list, GetTransform(), sprite_->Name(), std::min(size.y * 0.25f, 0.3f),
                      {0.1f, 0.1f, 0.1f, color_.a});
}

}  // namespace eng
