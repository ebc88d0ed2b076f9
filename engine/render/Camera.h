// The orthographic camera that looks at the world along -z. Screen points are
// pixels with the origin at the bottom left (y up), viewport points run 0..1
// the same way. The main camera is the first active one tagged "MainCamera",
// or else the first active one. Cameras list themselves when made, so finding
// the main one never walks the scene's objects; the choice is kept until a
// camera is made, destroyed, shown or hidden.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <glm/mat4x4.hpp>

#include <vector>

namespace eng {

class Camera : public Component {
public:
    static Camera* Main();

    // Half the view's height in world units.
    float OrthoSize() const { return orthoSize_; }
    void SetOrthoSize(float size) { orthoSize_ = size; }
    Color Background() const { return background_; }
    void SetBackground(Color c) { background_ = c; }
    // Screen size in pixels (App's screen size).
    static Vec2 ScreenSize();
    float Aspect() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    // The world point under a screen point, on the camera's z plane plus
    // `screen.z` (z keeps the distance along the view, as for the other calls).
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    glm::mat4 ViewProjection() const;

protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static bool Usable(const Camera* c);

    static inline std::vector<Camera*> cameras_;  // in the order they were made
    static inline Camera* main_ = nullptr;        // null: choose again
    float orthoSize_ = 6.4f;
    Color background_{0.1f, 0.1f, 0.12f, 1};
};

}  // namespace eng
