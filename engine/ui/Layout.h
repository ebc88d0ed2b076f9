// The layout pass: size fitters and layout groups place the elements of a
// UI tree. Every root canvas is laid out once a frame before drawing (the
// Draw phase); RebuildNow lays out a branch at once, for code that reads
// sizes or positions right after changing the content.
//
// Per axis (x, then y): fitters from the leaves up set their object's size to
// its min or preferred size, then groups from the root down place (and when
// they control sizes, size) their children.
#pragma once

namespace eng {

class RectNode;
class SceneObject;

class Layout {
public:
    static void RebuildNow(RectNode& root);
    // Lays out every root canvas, once per frame (a second call in the same
    // frame does nothing unless `force`).
    static void LayoutAll(bool force = false);
    // Installs the per-frame pass in the loop (idempotent).
    static void Install();

    // What a layout reads of an element on an axis (0 x, 1 y): its groups',
    // graphics' and layout element's sizes, the layout element winning.
    static float MinSize(const RectNode& rect, int axis);
    static float PreferredSize(const RectNode& rect, int axis);
    static float FlexibleSize(const RectNode& rect, int axis);
    // Whether a group lays out this child (active, not ignoring layout).
    static bool TakesPart(const SceneObject& child);
};

}  // namespace eng
