// The editor's converter of `WeaponComponent`: adds it with the editor's values, its
// entity fields (`self`, `target`, `snowEntity`, `hitFxEntity`) taken from the templates
// at the paths below, which are converted too (an empty path gives the null entity).
#pragma once

#include <string>

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/WeaponComponent.h"

class WeaponComponentAuthoring : public ComponentAuthoring<WeaponComponent> {
public:
    std::string self;
    std::string target;
    std::string snowEntity;
    std::string hitFxEntity;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
