// The editor's converter of `EnemyFxComponent`: adds it with the editor's values, its
// entity fields (`followEntity`) taken from the templates
// at the paths below, which are converted too (an empty path gives the null entity).
#pragma once

#include <string>

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/EnemyFxComponent.h"

class EnemyFxComponentAuthoring : public ComponentAuthoring<EnemyFxComponent> {
public:
    std::string followEntity;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
