// Draws a sprite at its scene object's place in the world: Sprite pixels
// over kPixelsPerUnit give the size in world units, times the object's scale
// and turned by its rotation. Sprites draw in sorting order, then far to near.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace eng {

class DrawList;

class SpriteRenderer : public Component {
public:
    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef s) { sprite_ = std::move(s); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool on) { flipX_ = on; }
    const MaterialRef& GetMaterial() const { return material_; }
    void SetMaterial(MaterialRef m) { material_ = std::move(m); }
    // A drawn size (width, length) in local units replaces the sprite's own
    // and puts the pivot at the middle of the base: the quad grows along +y
    // from the object's origin, so a warning line can stretch toward a target.
    void SetDrawnSize(Vec2 size) {
        drawnSize_ = size;
        hasDrawnSize_ = true;
    }
    void ClearDrawnSize() { hasDrawnSize_ = false; }
    bool HasDrawnSize() const { return hasDrawnSize_; }
    // The drawn size when set, else the sprite's size in world units.
    Vec2 DrawnSize() const;

    // Appends its quad (and a placeholder's label) in world units.
    void EmitDraw(DrawList& list) const;

private:
    SpriteRef sprite_;
    Color color_ = kWhite;
    int order_ = 0;
    bool flipX_ = false;
    MaterialRef material_;
    Vec2 drawnSize_{0, 0};
    bool hasDrawnSize_ = false;
};

}  // namespace eng
