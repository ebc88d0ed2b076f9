/*
 * Chooses the main camera and converts points between world, viewport and screen space for an
 * orthographic view. The lifecycle hooks maintain a static camera list and clear the cached
 * choice, which Main() rebuilds on its next call. The conversions and ViewProjection() share one
 * view box around the camera: orthoSize_ up and down, and orthoSize_ times Aspect() to each side.
 */
#include "engine/render/Camera.h"

#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

void Camera::OnCreate() {
    cameras_.push_back(this);
    main_ = nullptr;
}

void Camera::OnEnabled() { main_ = nullptr; }
void Camera::OnDisabled() { main_ = nullptr; }

void Camera::OnDestroyed() {
    std::erase(cameras_, this);
    main_ = nullptr;
}

bool Camera::Usable(const Camera* c) { return c->Enabled() && c->Owner().ActiveInHierarchy(); }

Camera* Camera::Main() {
    // A tag given after the choice is read only when the choice is made again.
    if (main_ && Usable(main_)) return main_;
    Camera* first = nullptr;
    main_ = nullptr;
    for (Camera* c : cameras_) {
        if (!Usable(c)) continue;
        if (c->Owner().Tag() == "MainCamera") {
            main_ = c;
            break;
        }
        if (!first) first = c;
    }
    // With no usable tagged camera the first usable one stands in. With none at all the result is
    // null, and the next call searches again.
    if (!main_) main_ = first;
    return main_;
}

Vec2 Camera::ScreenSize() {
    int w = App::ScreenWidth(), h = App::ScreenHeight();
    // A size of zero or less becomes 720 by 1280, which keeps the divisions in Aspect() and
    // ScreenToWorld() away from zero.
    return {w > 0 ? w : 720, h > 0 ? h : 1280};
}

float Camera::Aspect() const {
    Vec2 s = ScreenSize();
    return s.x / s.y;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    Vec3 eye = GetTransform().Position();
    float halfH = orthoSize_, halfW = orthoSize_ * Aspect();
    // With orthoSize_ 5 and aspect 0.5, halfW is 2.5, so a point 2.5 right of the eye gives 5 / 5
    // = 1, the right edge.
    return {(world.x - eye.x + halfW) / (2 * halfW), (world.y - eye.y + halfH) / (2 * halfH), world.z - eye.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    Vec3 v = WorldToViewport(world);
    Vec2 s = ScreenSize();
    return {v.x * s.x, v.y * s.y, v.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
    Vec3 eye = GetTransform().Position();
    float halfH = orthoSize_, halfW = orthoSize_ * Aspect();
    return {eye.x - halfW + viewport.x * 2 * halfW, eye.y - halfH + viewport.y * 2 * halfH, eye.z + viewport.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    Vec2 s = ScreenSize();
    return ViewportToWorld({screen.x / s.x, screen.y / s.y, screen.z});
}

glm::mat4 Camera::ViewProjection() const {
    Vec3 eye = GetTransform().Position();
    float halfH = orthoSize_, halfW = orthoSize_ * Aspect();
    return glm::ortho(eye.x - halfW, eye.x + halfW, eye.y - halfH, eye.y + halfH, -1000.0f, 1000.0f);
}

}  // namespace eng
