/*
 * Has the named prefab converted to a template and hands it to the entity in
 * `Spawner_SpawnAndRemove`.
 */
#include "battle/world/SpawnerAuthoring_SpawnAndRemove.h"

#include "battle/world/Spawner_SpawnAndRemove.h"

void SpawnerAuthoring_SpawnAndRemove::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    conversion.Manager().Add(entity, Spawner_SpawnAndRemove{conversion.ReferenceTemplate(prefab)});
}
