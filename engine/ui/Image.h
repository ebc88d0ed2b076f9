// An image: a sprite (or plain colour when it has none) stretched over the
// rectangle. A filled image shows only `FillAmount` (0..1) of itself, cut
// horizontally, vertically or radially (clockwise from the top) from its fill
// origin. A placeholder sprite draws as a tinted quad with the sprite's name.
#pragma once

#include "engine/ui/Visual.h"
#include "engine/ui/UiRect.h"

namespace eng {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Visual {
public:
    const SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(SpriteRef s);
    ImageType Type() const { return type_; }
    void SetType(ImageType t);
    FillMethod Method() const { return method_; }
    void SetFillMethod(FillMethod m);
    // 0: from the left (or bottom); 1: from the right (or top).
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    SpriteRef Texture() const override { return sprite_ && !sprite_->IsPlaceholder() ? sprite_ : nullptr; }
    void BuildMesh(UiMesh& mesh) const override;
    void EmitDraw(DrawList& list, float alpha, const UiClip* clip) const override;
    Vec2 PreferredSize() const override;

private:
    UiRect DrawnRect() const;
    SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod method_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace eng
