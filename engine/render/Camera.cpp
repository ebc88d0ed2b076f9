#include "engine/render/Camera.h"

#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Camera* Camera::Main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    SceneObject::ForEachLoaded([&](SceneObject& o) {
        if (tagged || !o.ActiveInHierarchy()) return;
        Camera* c = o.GetComp<Camera>();
        if (!c || !c->Enabled()) return;
        if (o.Tag() == "MainCamera") tagged = c;
        if (!first) first = c;
    });
    return tagged ? tagged : first;
}

Vec2 Camera::ScreenSize() {
    int w = App::ScreenWidth(), h = App::ScreenHeight();
    return {w > 0 ? w : 720, h > 0 ? h : 1280};
}

float Camera::Aspect() const {
    Vec2 s = ScreenSize();
    return s.x / s.y;
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    Vec3 eye = GetTransform().Position();
    float halfH = orthoSize_, halfW = orthoSize_ * Aspect();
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
