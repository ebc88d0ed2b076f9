// An axis-aligned rectangle in some 2D space: its bottom-left corner and size.
#pragma once

#include "engine/scene/Math.h"

#include <algorithm>

namespace eng {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on a shared edge lies in both rectangles.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    static UiRect FromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    UiRect Intersect(const UiRect& o) const {
        Vec2 lo = glm::max(Min(), o.Min()), hi = glm::min(Max(), o.Max());
        // Keeps the size from going negative: spans 0..10 and 20..30 give lo 20 and hi 10, raised
        // to 20, so width 0.
        return FromMinMax(lo, glm::max(lo, hi));
    }
};

}  // namespace eng
