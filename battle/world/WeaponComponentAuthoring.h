// The editor's converter of `WeaponComponent`: adds it with the editor's values, its
// entity fields (`self`, `target`, `snowEntity`, `hitFxEntity`) taken from the templates
// referenced below, which are converted too (an empty reference gives the null entity).
#pragma once

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/WeaponComponent.h"

class WeaponComponentAuthoring : public ComponentAuthoring<WeaponComponent> {
public:
    const eng::TemplateDescription* self = nullptr;
    const eng::TemplateDescription* target = nullptr;
    const eng::TemplateDescription* snowEntity = nullptr;
    const eng::TemplateDescription* hitFxEntity = nullptr;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
