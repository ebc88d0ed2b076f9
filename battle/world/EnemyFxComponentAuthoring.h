// The editor's converter of `EnemyFxComponent`: adds it with the editor's values, its
// entity fields (`followEntity`) taken from the templates
// referenced below, which are converted too (an empty reference gives the null entity).
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/EnemyFxComponent.h"

class EnemyFxComponentAuthoring : public ComponentAuthoring<EnemyFxComponent> {
public:
    const eng::TemplateDescription* followEntity = nullptr;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
