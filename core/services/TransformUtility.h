// TransformUtility: screen and UI-rectangle conversions and a child sweep;
// nothing in the game calls them yet. Without a camera (ScenceCamera and
// UGUICamera stay unset unless a scene sets them) a conversion works as for a
// screen-overlay canvas, where world and screen points are the same.
#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class Camera;
class RectNode;
class Transform;
}  // namespace eng

class TransformUtility {
public:
    static inline eng::Ref<eng::Camera> ScenceCamera;
    static inline eng::Ref<eng::Camera> UGUICamera;

    static eng::Vec2 WorldToScreenPoint(eng::Vec3 world);
    static eng::Vec2 WorldToScreenPoint(const eng::Camera* camera, eng::Vec3 world);
    // The world point on the rectangle's plane under a screen point; false
    // when the rectangle is degenerate (zero scale).
    static bool ScreenPointToWorldPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen, eng::Vec3& world);
    static bool ScreenPointToWorldPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen,
                                                   const eng::Camera* camera, eng::Vec3& world);
    // The same point in the rectangle's local space.
    static bool ScreenPointToLocalPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen, eng::Vec2& local);
    static bool ScreenPointToLocalPointInRectangle(const eng::RectNode& rect, eng::Vec2 screen,
                                                   const eng::Camera* camera, eng::Vec2& local);

    // Destroys the object of every child of targetTrans (at the end of the frame).
    static void DestroyChildren(eng::Transform& targetTrans);
};
