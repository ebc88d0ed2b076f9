// ScaleSync: copies the local scale of its great-grandparent whenever the
// x of the two differs (a change of y or z alone is not followed). On an
// object with fewer than three ancestors it says so once and does nothing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

class ScaleSync : public eng::Component {
public:
    eng::Ref<eng::SceneObject> targetTransform;  // the object three levels up

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};
