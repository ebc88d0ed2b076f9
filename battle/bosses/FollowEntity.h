// FollowEntity: keeps its scene object on an entity of the battle world for
// 9 s from Init, then the object goes. Once the entity is gone the object
// stays where it was until then.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Component.h"

class FollowEntity : public eng::Component {
public:
    static constexpr float kLifetime = 9;

    void Init(eng::Entity _targetEntity);

    bool beginFollow = false;
    eng::Entity targetEntity;

protected:
    void OnFrame() override;
};
