// FX_GlowShow: one object (BineObj) is active exactly when another (obj) is.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class SceneObject;
}  // namespace eng

class FX_GlowShow : public eng::Component {
public:
    eng::Ref<eng::SceneObject> obj;
    eng::Ref<eng::SceneObject> BineObj;

protected:
    void OnFrame() override;
};
