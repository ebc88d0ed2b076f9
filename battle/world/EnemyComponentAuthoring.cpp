/*
 * Fills a copy of the editor's record with the entities of its converted templates and adds it to
 * the entity.
 */
#include "battle/world/EnemyComponentAuthoring.h"

void EnemyComponentAuthoring::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    // An entity field added to the component needs its own line below, or it keeps what `value`
    // holds.
    EnemyComponent converted = value;
    converted.poisonEntity = conversion.ReferenceTemplate(poisonEntity);
    converted.selfBombEntity = conversion.ReferenceTemplate(selfBombEntity);
    converted.bloodEntity = conversion.ReferenceTemplate(bloodEntity);
    converted.coinEntity = conversion.ReferenceTemplate(coinEntity);
    converted.shieldEntity = conversion.ReferenceTemplate(shieldEntity);
    converted.burningEntity = conversion.ReferenceTemplate(burningEntity);
    converted.bombFireEntity = conversion.ReferenceTemplate(bombFireEntity);
    converted.childEnitty = conversion.ReferenceTemplate(childEnitty);
    conversion.Manager().Add(entity, converted);
}
