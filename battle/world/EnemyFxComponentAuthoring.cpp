/*
 * Swaps the template reference for its converted entity in a copy of the record.
 */
#include "battle/world/EnemyFxComponentAuthoring.h"

void EnemyFxComponentAuthoring::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    EnemyFxComponent converted = value;
    converted.followEntity = conversion.ReferenceTemplate(followEntity);
    conversion.Manager().Add(entity, converted);
}
