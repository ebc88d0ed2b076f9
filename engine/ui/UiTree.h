// Walks the canvases in drawing order: later canvases, later siblings and
// children are drawn over earlier ones, and the topmost graphic under a point
// takes the touch. Canvas groups multiply alpha and can stop touches for a
// branch; masks clip a branch for both; hit filters let touches through.
#pragma once

#include "engine/scene/Math.h"

namespace eng {

class DrawList;
class Visual;

class UiTree {
public:
    // Appends the draw commands of every root canvas.
    static void Collect(DrawList& list);
    static Visual* Raycast(Vec2 screen);
};

}  // namespace eng
