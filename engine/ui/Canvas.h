// A screen-overlay canvas: the root of a UI tree, drawn over the world. Its
// rectangle covers the screen in reference units: the scale factor maps the
// reference resolution (720x1280, portrait) onto the real screen, matching
// width and height by `Match` (0 width, 1 height, 0.5 between, on a log scale).
// It matches the width by default: the portrait layout always fits across,
// and taller screens give the anchors more height. A set scale factor
// replaces the matched one until it is cleared.
// Canvases draw in `SortingOrder` (then creation) order, later ones on top.
// A canvas under another one is part of its parent's tree, unless it
// overrides sorting: then it is a layer of its own among the root canvases,
// drawn and hit by its own `SortingOrder`, outside its parents' masks (it
// still fades with their groups and keeps the root canvas's scale).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <vector>

namespace eng {

class RectNode;

class Canvas : public Component {
public:
    // Active root canvases in drawing order.
    static std::vector<Canvas*> RootCanvases();
    // Active root canvases and sorting sub-canvases, in drawing order.
    static std::vector<Canvas*> Layers();

    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 r);
    float Match() const { return match_; }
    void SetMatch(float m);
    float ScaleFactor() const { return scale_; }
    // Holds the scale at `factor` (finite, above 0; anything else is logged and ignored).
    void SetScaleFactor(float factor);
    // Back to the factor the reference resolution and match give.
    void ClearScaleFactor();
    bool HasSetScaleFactor() const { return fixedScale_ > 0; }
    // The canvas's size in reference units (the screen divided by the scale).
    Vec2 Size() const { return size_; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool IsRoot() const;
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    // Drawn as a layer of its own: a root, or a sub-canvas that overrides sorting.
    bool IsLayer() const { return overrideSorting_ || IsRoot(); }
    RectNode& Rect() const { return *rect_; }

    // Fits the canvas to the current screen size; the UI pass calls it every frame.
    void Refresh();

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    static std::vector<Canvas*> Active(bool layers);

    RectNode* rect_ = nullptr;
    Vec2 reference_{720, 1280};
    float match_ = 0;
    float scale_ = 1;
    float fixedScale_ = 0;  // 0: matched to the reference
    Vec2 size_{720, 1280};
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    long serial_ = 0;
};

}  // namespace eng
