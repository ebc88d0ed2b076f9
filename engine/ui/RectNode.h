// The rectangle of a UI element, laid out inside its parent's rectangle by
// anchors (fractions of the parent's size), a pivot (fraction of its own
// size), an anchored position (pivot offset from the anchor point) and a size
// delta (size beyond the anchors' span). It drives the object's Transform:
// the local position is kept at anchor point + anchored position, and a
// position set on the Transform directly (a tween) reads back as the matching
// anchored position. Rotation and scale are the Transform's.
//
// Under a screen-overlay canvas, world space is screen pixels (origin bottom
// left, y up), so a point's world x, y are its screen point.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <string>

namespace eng {

class Camera;
class Canvas;
class SceneObject;

class RectNode : public Component {
public:
    // A new scene object with a RectNode, under `parent` when given.
    static RectNode* Create(std::string name, SceneObject* parent = nullptr);
    static RectNode* Create(std::string name, RectNode* parent);

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 a);
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 lo, Vec2 hi);
    // Anchors at 0..1 on both axes, size delta 0: fills the parent.
    void Stretch();
    Vec2 Pivot() const { return pivot_; }
    // Keeps the anchored position, so the rectangle moves around the pivot.
    void SetPivot(Vec2 p);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s);

    // The rectangle in its own local space (pivot at the origin).
    UiRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // Sets the size along one axis (0 x, 1 y) or both, keeping the anchors.
    void SetSizeOnAxis(int axis, float size);
    void SetSize(Vec2 size);

    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 s);
    float LocalEulerZ() const;
    void SetLocalEulerZ(float degrees);

    // World corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    // The screen-aligned box around the world corners.
    UiRect WorldBox() const;
    // The box around this rectangle and those of its active descendants, in
    // the local space of `space`.
    UiRect BoundsRelativeTo(const Transform& space) const;

    // The point in `rect`'s local space under a screen point. `camera` null
    // means a screen-overlay canvas. False when the rectangle is degenerate.
    static bool ScreenPointToLocalPoint(const RectNode& rect, Vec2 screen, const Camera* camera, Vec2& local);
    // The screen point of a world point: through `camera`, or as it is for a
    // screen-overlay canvas (null).
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    static bool ContainsScreenPoint(const RectNode& rect, Vec2 screen, const Camera* camera);

    RectNode* ParentRect() const;
    // The root canvas above (or on) this element; null when none.
    Canvas* RootCanvas() const;

    // Places the element by its top-left corner at `offset` from the parent's
    // top-left (x right, y down) with `size` (layout groups use this).
    void PlaceFromTopLeft(Vec2 offset, Vec2 size);
    void PlaceOnAxisFromStart(int axis, float inset, float size);

    // Writes the local position of this element and of every descendant from
    // their anchored positions (after the parent's rectangle changed).
    void ApplyTree();

protected:
    void OnCreate() override;

private:
    friend class Canvas;
    Vec2 AnchorReference() const;
    void SyncFromTransform() const;
    void WritePosition();
    void SizeChanged();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{0, 0};
    mutable Vec2 lastWritten_{0, 0};
    Canvas* rootCanvas_ = nullptr;  // set when this is a root canvas's own rectangle
};

}  // namespace eng
