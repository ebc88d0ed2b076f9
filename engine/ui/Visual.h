// Base of everything the UI draws: a colour, an optional material, whether it
// takes touches (raycast target), and the mesh it builds in its rectangle's
// local space. Custom graphics override BuildMesh and call SetDirty when the
// mesh changes; the UI pass rebuilds every visible graphic's mesh each frame.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace eng {

class Camera;
class RectNode;

class Visual : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    float Alpha() const { return color_.a; }
    void SetAlpha(float a);
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    const MaterialRef& GetMaterial() const { return material_; }
    // Null puts back the default look.
    void SetMaterial(MaterialRef m);

    // Its object's rectangle (added when missing, also inside a template build).
    RectNode& Rect() const;
    void SetDirty() { ++version_; }
    unsigned Version() const { return version_; }

    // The mesh in local space; the default is the rectangle in the colour.
    virtual void BuildMesh(UiMesh& mesh) const;
    // The sprite the mesh samples; none draws it white.
    virtual SpriteRef Texture() const { return nullptr; }
    // Appends this graphic's commands; `alpha` multiplies the colours (canvas
    // groups), `clip` is the masks' screen box or null.
    virtual void EmitDraw(DrawList& list, float alpha, const UiClip* clip) const;
    // Whether a screen point falls on it; the rectangle by default.
    virtual bool HitAt(Vec2 screen, const Camera* camera) const;

    // Preferred size for layout groups and fitters; negative when it has none.
    virtual Vec2 PreferredSize() const { return {-1, -1}; }

protected:
    void OnCreate() override;
    // Turns a local mesh into a command in screen space.
    DrawCommand& EmitMesh(DrawList& list, const UiMesh& mesh, float alpha, const UiClip* clip, SpriteRef sprite) const;

private:
    mutable RectNode* rect_ = nullptr;
    Color color_ = kWhite;
    bool raycastTarget_ = true;
    MaterialRef material_;
    unsigned version_ = 0;
};

}  // namespace eng
