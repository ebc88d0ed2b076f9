#include "battle/world/EnemyComponentAuthoring.h"

void EnemyComponentAuthoring::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    EnemyComponent converted = value;
    converted.poisonEntity = conversion.Reference(poisonEntity);
    converted.selfBombEntity = conversion.Reference(selfBombEntity);
    converted.bloodEntity = conversion.Reference(bloodEntity);
    converted.coinEntity = conversion.Reference(coinEntity);
    converted.shieldEntity = conversion.Reference(shieldEntity);
    converted.burningEntity = conversion.Reference(burningEntity);
    converted.bombFireEntity = conversion.Reference(bombFireEntity);
    converted.childEnitty = conversion.Reference(childEnitty);
    conversion.Manager().Add(entity, converted);
}
