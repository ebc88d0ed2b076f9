// The editor's converter that gives an entity `SpawnerDeadAni`: the death animation made when the enemy dies.
// Its one field names a template, which is converted too (empty: the null entity).
#pragma once

#include "engine/ecs/Conversion.h"
#include "engine/scene/Component.h"

#include <string>

class SpawnerAuthoring_DeadAni : public eng::Component, public eng::EntityConverter {
public:
    std::string prefab;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
