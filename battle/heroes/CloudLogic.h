// CloudLogic: hero 6's thunder cloud. It drifts 4 units along its direction
// (6 s; at level 6 3 s and 3 s of hovering), makes a bolt every `distTime`
// and, 0.7 s after each bolt, a strike under its shadow ("yinzi"). A strike
// still pending when the cloud goes does not happen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace eng {
class EntityManager;
class SceneObject;
}  // namespace eng

class CloudLogic : public eng::Component {
public:
    eng::EntityManager* entityManager = nullptr;
    float passTime = 0;
    int weaponLv = 1;
    float distTime = 0.5f;
    eng::Ref<eng::SceneObject> shadowTrans;
    bool work = true;

    void Init(eng::Vec3 dire, int _weaponLv, eng::EntityManager* _entityManager);
    void insThunrd();
    void insEntity();

protected:
    void OnCreate() override;
    void OnFrame() override;
};
