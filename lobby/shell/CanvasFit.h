// CanvasFit: scales the canvas by the screen width (1080 wide is 1) once
// before its first frame; tablet-shaped screens keep the editor's scale.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Canvas;
}  // namespace eng

class CanvasFit : public eng::Component {
public:
    static constexpr float kReferenceWidth = 1080;

    eng::Ref<eng::Canvas> canvasScaler;  // the canvas of its own object when not set

protected:
    void OnFirstFrame() override;
};
