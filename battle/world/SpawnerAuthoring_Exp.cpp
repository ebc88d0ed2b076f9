/*
 * Resolves the `prefab` name to a template entity and stores it in `SpawnerExp`.
 */
#include "battle/world/SpawnerAuthoring_Exp.h"

#include "battle/world/SpawnerExp.h"

void SpawnerAuthoring_Exp::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    conversion.Manager().Add(entity, SpawnerExp{conversion.ReferenceTemplate(prefab)});
}
