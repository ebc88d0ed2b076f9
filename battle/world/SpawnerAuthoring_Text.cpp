/*
 * Gives the entity a `SpawnerText` with its template reference and a default second entity.
 */
#include "battle/world/SpawnerAuthoring_Text.h"

#include "battle/world/SpawnerText.h"

void SpawnerAuthoring_Text::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    conversion.Manager().Add(entity, SpawnerText{conversion.ReferenceTemplate(prefab), eng::Entity{}});
}
