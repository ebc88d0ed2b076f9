// The editor's converter of `EnemyComponent`: adds it with the editor's values, its
// entity fields (`poisonEntity`, `selfBombEntity`, `bloodEntity`, `coinEntity`, `shieldEntity`, `burningEntity`,
// `bombFireEntity`, `childEnitty`) taken from the templates referenced below, which are converted too (an empty
// reference gives the null entity).
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/EnemyComponent.h"

class EnemyComponentAuthoring : public ComponentAuthoring<EnemyComponent> {
public:
    const eng::TemplateDescription* poisonEntity = nullptr;
    const eng::TemplateDescription* selfBombEntity = nullptr;
    const eng::TemplateDescription* bloodEntity = nullptr;
    const eng::TemplateDescription* coinEntity = nullptr;
    const eng::TemplateDescription* shieldEntity = nullptr;
    const eng::TemplateDescription* burningEntity = nullptr;
    const eng::TemplateDescription* bombFireEntity = nullptr;
    const eng::TemplateDescription* childEnitty = nullptr;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
