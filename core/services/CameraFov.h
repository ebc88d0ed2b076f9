// CameraFov: fits the main camera to the screen's aspect, so a portrait 9:16
// view shows the same width on taller screens.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Camera;
}

class CameraFov : public eng::Component {
public:
    static eng::Ref<CameraFov> instance;
    static float Ratio();

    eng::Ref<eng::Camera> camera;
    bool oneTime = true;
    float localY = 23.73f;
    float size = 7.7f;
    float ratio = 1;

    void SetCameraFit();

protected:
    void OnCreate() override;
};
