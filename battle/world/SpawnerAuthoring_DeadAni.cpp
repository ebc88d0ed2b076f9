/*
 * Turns the name in `prefab` into a template reference and stores it on the entity.
 */
#include "battle/world/SpawnerAuthoring_DeadAni.h"

#include "battle/world/SpawnerDeadAni.h"

void SpawnerAuthoring_DeadAni::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    conversion.Manager().Add(entity, SpawnerDeadAni{conversion.ReferenceTemplate(prefab)});
}
