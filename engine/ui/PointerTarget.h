// What a component implements to take touches. A touch goes to the topmost
// graphic under it; each event then goes to the first component on that
// graphic's object or its parents that wants that kind of event (presses and
// clicks, or drags). A press that moves past the drag threshold starts a drag
// and is no longer a click. A mouse wheel goes to the first that scrolls.
#pragma once

#include "engine/scene/Math.h"

namespace eng {

class Camera;

struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0, 0};  // screen pixels, y up
    Vec2 pressPosition{0, 0};
    Vec2 delta{0, 0};                // since the last event of this pointer
    const Camera* camera = nullptr;  // null for screen-overlay canvases
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual bool WantsPress() const { return false; }
    virtual bool WantsDrag() const { return false; }
    virtual bool WantsScroll() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // A mouse wheel over it: notches, positive away from the player.
    virtual void OnScroll(const PointerEvent&, float) {}
};

}  // namespace eng
