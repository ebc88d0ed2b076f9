// A component that narrows where its object (and the graphics below it in
// the tree) take touches: a graphic is hit only when every filter on it and
// on its parents accepts the point; otherwise the touch goes on to whatever
// lies beneath. `camera` is null for screen-overlay canvases.
#pragma once

#include "engine/scene/Math.h"

namespace eng {

class Camera;

class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool IsHitValid(Vec2 screen, const Camera* camera) const = 0;
};

}  // namespace eng
