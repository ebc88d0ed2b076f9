#include "core/services/CameraFov.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/res/App.h"
#include "engine/scene/SceneObject.h"

eng::Ref<CameraFov> CameraFov::instance;

float CameraFov::Ratio() { return instance ? instance->ratio : 1.0f; }

void CameraFov::OnCreate() {
    if (!oneTime) return;
    instance = this;
    oneTime = false;
    camera = GetComp<eng::Camera>();
    const float w = static_cast<float>(eng::App::ScreenWidth());
    const float h = static_cast<float>(eng::App::ScreenHeight());
    ratio = (w > 0 && h > 0) ? 0.5625f / (w / h) : 1.0f;
    SetCameraFit();
}

void CameraFov::SetCameraFit() {
    // Our cameras are all orthographic; without one here, the main camera is placed instead.
    if (eng::Camera* cam = camera.Get()) {
        cam->SetOrthoSize(ratio * size);
    } else if (eng::Camera* main = eng::Camera::Main()) {
        main->GetTransform().SetLocalPosition({0.25f, ratio * localY, ratio * -25.53f});
    }
    eng::Renderer::RefreshEnvironmentLighting();
}
