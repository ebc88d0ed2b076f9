// TestManager: a developer test component, acting only where a scene holds
// it: on creation converts testGO (with its children) into a template entity
// of the default entity world; the conversion is dropped when it is destroyed.
#pragma once

#include "engine/ecs/Conversion.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>

namespace eng {
class SceneObject;
}

class TestManager : public eng::Component {
public:
    static inline eng::Ref<TestManager> Instance;

    eng::Ref<eng::SceneObject> testGO;
    eng::Ref<eng::SceneObject> targetGO;  // never read
    eng::Entity testEntity;
    std::unique_ptr<eng::Conversion> blobAssetStore;

protected:
    void OnCreate() override;
    void OnDestroyed() override;
};
