/*
 * Copies the edited component, replaces its four entity references with those resolved from the
 * template paths, and adds the copy to the entity.
 */
#include "battle/world/WeaponComponentAuthoring.h"

void WeaponComponentAuthoring::Convert(eng::Entity entity, eng::Conversion& conversion) const {
    WeaponComponent converted = value;
    converted.self = conversion.ReferenceTemplate(self);
    converted.target = conversion.ReferenceTemplate(target);
    converted.snowEntity = conversion.ReferenceTemplate(snowEntity);
    converted.hitFxEntity = conversion.ReferenceTemplate(hitFxEntity);
    conversion.Manager().Add(entity, converted);
}
