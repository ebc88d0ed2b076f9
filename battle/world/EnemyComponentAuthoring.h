// The editor's converter of `EnemyComponent`: adds it with the editor's values, its
// entity fields (`poisonEntity`, `selfBombEntity`, `bloodEntity`, `coinEntity`, `shieldEntity`, `burningEntity`,
// `bombFireEntity`, `childEnitty`) taken from the templates referenced below, which are converted too (an empty
// reference gives the null entity).
#pragma once

#include <string>

#include "battle/world/ComponentAuthoring.h"
#include "battle/world/EnemyComponent.h"

class EnemyComponentAuthoring : public ComponentAuthoring<EnemyComponent> {
public:
    std::string poisonEntity;
    std::string selfBombEntity;
    std::string bloodEntity;
    std::string coinEntity;
    std::string shieldEntity;
    std::string burningEntity;
    std::string bombFireEntity;
    std::string childEnitty;

    void Convert(eng::Entity entity, eng::Conversion& conversion) const override;
};
